/*
 * Searches the cache linearly in both directions, from key to font and from font to range index;
 * the earliest entry added wins.
 */
#include "ArticleBase/Style/FontCache.h"

#include <algorithm>

FontID FontCache::Find(const Key& sKey) const {
    // Every field of the key must be equal, the scale exactly so.
    const auto psEntry = std::ranges::find(asEntries, sKey, &FontCacheEntry::sKey);
    return psEntry != asEntries.end() ? psEntry->nFontID : INVALID_FONT_ID;
}

std::optional<uint16_t> FontCache::GetRangeIndex(FontID nFontID) const {
    const auto psEntry = std::ranges::find(asEntries, nFontID, &FontCacheEntry::nFontID);
    if (psEntry == asEntries.end())
        return std::nullopt;
    return psEntry->sKey.nRangeIndex;
}
