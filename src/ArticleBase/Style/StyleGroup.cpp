/*
 * Reads a group as an optional header followed by styles, and searches those styles in file order.
 * Read leaves a line that it refuses as current, so that the caller can try it as something else.
 */
#include "ArticleBase/Style/StyleGroup.h"

#include "ArticleBase/Foundation/TextFile.h"
#include "HostLibs/Settings/ZStringParser.h"
#include "Platform/Text.h"

bool StyleGroup::Read(TextFile& sFile, const StyleSheet& sSheet, bool bFirst) {
    if (!sFile.SkipBlankLines())
        return false;

    ZStringParser sHeader(sFile.CurrentLine(), ":");
    // "Group:Size3" names the group Size3 and is consumed. In a first group without a header the
    // line stays current, since it is already the first style.
    if (Platform::EqualsNoCase(*sHeader.GetNext(""), "Group")) {
        const std::string* psName = sHeader.GetNext();
        if (!psName)
            return false;
        sName = *psName;
        sFile.NextLine();
    } else if (!bFirst) {
        return false;
    }

    // The style that fails to read ends the group and is dropped. A group without styles still
    // counts as read.
    for (auto psStyle = ArtNew<AvStyle>(); psStyle->Read(sFile, sSheet);
         psStyle = ArtNew<AvStyle>())
        apsStyles.push_back(std::move(psStyle));
    return true;
}

AvStyle* StyleGroup::GetStyleFromName(std::string_view sStyleName) const {
    for (const auto& psStyle : apsStyles) {
        if (Platform::EqualsNoCase(psStyle->GetName(), sStyleName))
            return psStyle.get();
    }
    return nullptr;
}

std::optional<uint16_t> StyleGroup::GetCharRangeBase(FontID nFontID) const {
    for (const auto& psStyle : apsStyles) {
        // Tests for presence, so a base of 0 is a valid answer.
        if (const auto nBase = psStyle->GetCharRangeBase(nFontID))
            return nBase;
    }
    return std::nullopt;
}
