#pragma once

#include "ArticleBase/Foundation/ArtAlloc.h"
#include "ArticleBase/Style/AvStyle.h"
#include "Platform/Export.h"

#include <string_view>

/// A named set of styles. A sheet has one for each font size of the markup.
class ARTICLE_API StyleGroup {
public:
    /// Reads a header line and the style lines after it. The first group of a section may do
    /// without the header, and is then called "Default".
    bool Read(TextFile& sFile, const StyleSheet& sSheet, bool bFirst);

    [[nodiscard]] const std::string& GetName() const { return sName; }

    /// The first style of that name, in any case; null when there is none.
    [[nodiscard]] AvStyle* GetStyleFromName(std::string_view sStyleName) const;
    [[nodiscard]] std::optional<uint16_t> GetCharRangeBase(FontID nFontID) const;

private:
    std::string sName = "Default";
    ArtPointerVector<AvStyle> apsStyles;
};
