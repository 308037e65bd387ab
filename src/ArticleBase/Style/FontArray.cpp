/*
 * Keeps font entries in the order of adding, and finds them by a linear search in IndexOf, on
 * which Add, Find and GetOverhang rest.
 */
#include "ArticleBase/Style/FontArray.h"

#include <algorithm>

FontArrayEntry* FontArray::Add(const FontArrayEntry& sEntry) {
    // The optional is tested for presence, so a font at index 0 also counts as a duplicate.
    if (nCount == CAPACITY || IndexOf(sEntry.nFontID))
        return nullptr;
    asEntries[nCount] = sEntry;
    // The storage is a fixed array, so this pointer stays valid as more entries are added.
    return &asEntries[nCount++];
}

std::optional<size_t> FontArray::IndexOf(FontID nFontID) const {
    const auto asInUse = GetEntries();
    const auto psEntry = std::ranges::find(asInUse, nFontID, &FontArrayEntry::nFontID);
    if (psEntry == asInUse.end())
        return std::nullopt;
    return psEntry - asInUse.begin();
}

FontArrayEntry* FontArray::Find(FontID nFontID) {
    const auto nIndex = IndexOf(nFontID);
    return nIndex ? &asEntries[*nIndex] : nullptr;
}

std::optional<uint16_t> FontArray::GetOverhang(FontID nFontID) const {
    if (const auto nIndex = IndexOf(nFontID))
        return asEntries[*nIndex].nOverhang;
    return std::nullopt;
}
