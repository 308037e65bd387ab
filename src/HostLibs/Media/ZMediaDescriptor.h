#pragma once

#include "Platform/Export.h"

#include <string>

/// The kind of a piece of media; articles are "ART". Names compare with regard to case.
///
/// Without memory its operations throw std::bad_alloc, as a standard container does, and nothing
/// else.
class ARTICLE_API ZMediaDescriptor {
public:
    static constexpr const char* ARTICLE = "ART";

    ZMediaDescriptor();
    ZMediaDescriptor(std::string _sName);
    ZMediaDescriptor(const char* _pszName);
    ZMediaDescriptor(const ZMediaDescriptor&);
    ZMediaDescriptor& operator=(const ZMediaDescriptor&);
    ~ZMediaDescriptor();

    [[nodiscard]] const std::string& getName() const;

    bool operator==(const ZMediaDescriptor& sOther) const;
    bool operator==(const std::string& sOther) const;
    bool operator==(const char* pszOther) const;

private:
    std::string sName = "xxxx";
};
