#pragma once

#include "Platform/Export.h"

#include <string>
#include <utility>

/// The kind of a piece of media; articles are "ART". Names compare with regard to case.
class ARTICLE_API ZMediaDescriptor {
public:
    static constexpr const char* ARTICLE = "ART";

    ZMediaDescriptor() = default;
    ZMediaDescriptor(std::string _sName) : sName(std::move(_sName)) {}
    ZMediaDescriptor(const char* _pszName) : sName(_pszName ? _pszName : "") {}

    [[nodiscard]] const std::string& getName() const { return sName; }

    bool operator==(const ZMediaDescriptor& sOther) const { return sName == sOther.sName; }
    bool operator==(const std::string& sOther) const { return sName == sOther; }
    bool operator==(const char* pszOther) const { return sName == pszOther; }

private:
    std::string sName = "xxxx";
};
