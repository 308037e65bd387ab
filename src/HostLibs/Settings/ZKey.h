#pragma once

#include "Platform/Export.h"

#include <string>

/// The name of a value or of a level in a StateContainer.
///
/// Without memory its operations throw std::bad_alloc, as a standard container does, and nothing
/// else.
class ARTICLE_API ZKey {
public:
    ZKey();
    explicit ZKey(const char* _pszName);
    explicit ZKey(std::string _sName);
    ZKey(const ZKey&);
    ZKey& operator=(const ZKey&);
    ~ZKey();

    [[nodiscard]] std::string GetName() const;

protected:
    void Copy(const ZKey& sOther);

private:
    std::string sName;
};
