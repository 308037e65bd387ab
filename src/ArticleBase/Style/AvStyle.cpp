/*
 * Reads a style from its line in the sheet and looks up what was measured for it. Read takes the
 * name and hands the words of the value to ParseAttribute one by one.
 */
#include "ArticleBase/Style/AvStyle.h"

#include "ArticleBase/Style/StyleSheet.h"
#include "HostLibs/Settings/ZStringParser.h"
#include "Platform/Text.h"

#include <algorithm>

bool AvStyle::Read(TextFile& sFile, const StyleSheet& sSheet) {
    StyleOption sLine;
    if (!sLine.Read(sFile))
        return false;
    sName = sLine.sName;
    ZStringParser sWords(sLine.sValue, " ");
    while (const std::string* psWord = sWords.GetNext())
        ParseAttribute(*psWord, sSheet);
    return true;
}

void AvStyle::ParseAttribute(const std::string& sWord, const StyleSheet& sSheet) {
    if (sModifiers.AddByName(sWord))
        return;
    // The first number that is not 0 becomes the size. In "12 14" the second word is tried as a
    // type face instead.
    if (nPointSize == 0) {
        nPointSize = static_cast<uint16_t>(Platform::ParseInt(sWord));
        if (nPointSize != 0)
            return;
    }
    if (!psTypeFace)
        psTypeFace = sSheet.GetTypeFaceFromName(sWord.c_str());
}

AvStyle::Metrics* AvStyle::MetricsList::Find(const Place& sPlace) {
    const auto psKept = asEntries.begin() + static_cast<std::ptrdiff_t>(nCount);
    // Only the first nCount entries are searched: an unused one holds a default Place and could
    // pass for a kept one.
    const auto psFound = std::ranges::find(asEntries.begin(), psKept, sPlace, &Entry::sPlace);
    if (psFound != psKept)
        return &psFound->sMetrics;
    if (nCount == asEntries.size())
        return nullptr;
    asEntries[nCount] = {sPlace, {}};
    return &asEntries[nCount++].sMetrics;
}

const TypeFace& AvStyle::GetTypeFace() const {
    if (psTypeFace)
        return *psTypeFace;
    static const TypeFace NO_TYPE_FACE;
    return NO_TYPE_FACE;
}

// Searches the screen fonts only; nothing is returned for a font that is not among them.
std::optional<uint16_t> AvStyle::GetCharRangeBase(FontID nFontID) const {
    const auto nIndex = sScreenFonts.GetRangeIndex(nFontID);
    if (!nIndex)
        return std::nullopt;
    // Without a type face the text is drawn as it stands, and is read back so.
    return GetTypeFace().RangeStart(*nIndex).value_or(0);
}
