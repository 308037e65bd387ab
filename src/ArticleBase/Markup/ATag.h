#pragma once

#include "ArticleBase/Markup/AvTag.h"

#include <cstdint>
#include <string>
#include <string_view>

class TagAttributes;

/// A link, a named position, or both. A reference excludes the address and the name.
class ATag final : public AvTag {
public:
    static constexpr Kind KIND = A;
    static constexpr int32_t DEFAULT_LINK_TYPE = 1;

    explicit ATag(const TagAttributes& _sAttributes);

    /// TXRREF: the command that the link sends to the host.
    [[nodiscard]] const std::string& GetRef() const { return sRef; }
    [[nodiscard]] const std::string& GetHref() const { return sHref; }
    [[nodiscard]] const std::string& GetName() const { return sName; }
    [[nodiscard]] bool HasTarget() const {
        return !sRef.empty() || !sHref.empty() || !sName.empty();
    }
    [[nodiscard]] int32_t GetLinkType() const { return nLinkType; }
    [[nodiscard]] bool IsSect() const { return bSect; }
    /// Whether the name belongs to the start of the next line and not to the next item.
    [[nodiscard]] bool IsBindNL() const { return bBindNL; }

    /// Whether the tag is an A start tag with that name, which is not empty.
    [[nodiscard]] static bool IsAnchorNamed(const AvTag& sTag, std::string_view sAnchorName) {
        return sTag.IsStartOf(KIND) && !sAnchorName.empty() && sTag.As<ATag>().sName == sAnchorName;
    }

    /// Whether a section of the article begins here.
    [[nodiscard]] bool IsSectionLink() const;

    /// Whether section anchors are told by a name that begins with "s". Read from the profile once.
    [[nodiscard]] static bool IsOldStyleDatabase();

private:
    std::string sRef;
    std::string sHref;
    std::string sName;
    int32_t nLinkType;
    bool bSect;
    bool bBindNL;
};
