#pragma once

#include "Platform/Export.h"

#include <string>
#include <utility>

/// The name of a value or of a level in a StateContainer.
class ARTICLE_API ZKey {
public:
    ZKey() = default;
    explicit ZKey(const char* _pszName) : sName(_pszName ? _pszName : "") {}
    explicit ZKey(std::string _sName) : sName(std::move(_sName)) {}

    [[nodiscard]] std::string GetName() const { return sName; }

protected:
    void Copy(const ZKey& sOther) { sName = sOther.sName; }

private:
    std::string sName;
};
