/*
 * Reads and writes highlight ranges as nested levels of a StateContainer: an entry's level holds
 * its key and a "Hilites" level, and that holds a count and one numbered level for each range. The
 * container keeps a current level, so every step into one must be matched by an EndLevel, or later
 * keys would land in the wrong place. LoadEntry takes the usable ranges within the count, while
 * ReadLevel takes all usable ranges and also tells whether the level was undamaged.
 */
#include "ArticleBase/Document/Hilites/HiliteLevels.h"

#include "ArticleBase/Document/ReaderChoices.h"
#include "HostLibs/Settings/StateContainer.h"
#include "HostLibs/Settings/ToString.h"
#include "Platform/Text.h"

#include <algorithm>

namespace {

constexpr const char* KEY_VALUE = "SectName";
constexpr const char* RANGES_LEVEL = "Hilites";
constexpr const char* COUNT_VALUE = "N";

// A range may start and end at the same place, but one that runs backwards or has an unknown
// colour is dropped by LoadRanges.
bool IsSound(const HiliteRange& sRange) {
    return sRange.R1 <= sRange.R2 && UserHiliteColors::IsColor(sRange.T);
}

HiliteRange LoadRange(StateContainer& sContainer, uint32_t nIndex) {
    HiliteRange sRange;
    uint16_t nColor = 0;
    sContainer >> ZKey(ToString(nIndex)) >> GoToLevel;
    sContainer >> ZKey("R1") >> sRange.R1 >> ZKey("R2") >> sRange.R2 >> ZKey("T") >> nColor;
    sContainer >> EndLevel;
    sRange.T = nColor;
    return sRange;
}

/// The numbered levels that are there, in order. They count, and not the number alone, which may
/// be damaged; a number that reads as one leaves out the levels at or above it.
std::vector<uint32_t> ListRangeIndexes(StateContainer& sContainer, bool bByCount, bool& bWhole) {
    std::string sCount;
    sContainer >> ZKey(COUNT_VALUE) >> sCount;
    const auto nCount = static_cast<uint32_t>(Platform::ParseInt(sCount));
    // A text passes as a number only if the parsed value turns back into the same text, so "3x"
    // does not count. The level names below are tested in the same way.
    const bool bCounted = !sCount.empty() && ToString(nCount) == sCount;
    std::vector<std::string> sNames;
    sContainer.ListKeyNames(sNames);

    std::vector<uint32_t> sIndexes;
    for (const std::string& sName : sNames) {
        const auto nIndex = static_cast<uint32_t>(Platform::ParseInt(sName));
        if (ToString(nIndex) != sName)
            bWhole = false;
        else if (!bByCount || !bCounted || nIndex < nCount)
            sIndexes.push_back(nIndex);
    }
    // Sorting by value puts 2 before 10, where sorting the names as text would not.
    std::sort(sIndexes.begin(), sIndexes.end());
    // Without a count, only an empty level is whole. With N = 3 and levels 0, 1, 2 and 5, reading
    // by count leaves out 5 and finds three, which agrees; reading all finds four, which does not.
    if (sCount.empty() ? !sIndexes.empty() : !bCounted || nCount != sIndexes.size())
        bWhole = false;
    return sIndexes;
}

// bWhole is only ever cleared on this path, so the caller must start it as true.
HiliteRangeList LoadRanges(StateContainer& sContainer, bool bByCount, bool& bWhole) {
    HiliteRangeList sRanges;
    sContainer >> ZKey(RANGES_LEVEL) >> GoToLevel;
    for (const uint32_t nIndex : ListRangeIndexes(sContainer, bByCount, bWhole)) {
        const HiliteRange sRange = LoadRange(sContainer, nIndex);
        if (IsSound(sRange))
            sRanges.push_back(sRange);
        else
            bWhole = false;
    }
    sContainer >> EndLevel;
    return sRanges;
}

void SaveRange(StateContainer& sContainer, uint32_t nIndex, const HiliteRange& sRange) {
    sContainer << ZKey(ToString(nIndex)) << NewLevel;
    sContainer << ZKey("R1") << sRange.R1 << ZKey("R2") << sRange.R2;
    sContainer << ZKey("T") << static_cast<uint16_t>(sRange.T) << EndLevel;
}

void SaveRanges(StateContainer& sContainer, const HiliteRangeList& sRanges) {
    const auto nCount = static_cast<uint32_t>(sRanges.size());
    sContainer << ZKey(RANGES_LEVEL) << NewLevel << ZKey(COUNT_VALUE) << nCount;
    // Numbering from 0 without gaps makes the count and the levels agree when they are read back.
    for (uint32_t nIndex = 0; nIndex < nCount; ++nIndex)
        SaveRange(sContainer, nIndex, sRanges[nIndex]);
    sContainer << EndLevel;
}

} // namespace

StoredHilites LoadEntry(StateContainer& sContainer, const std::string& sLevel) {
    StoredHilites sEntry;
    bool bWhole = true;
    sContainer >> ZKey(sLevel) >> GoToLevel >> ZKey(KEY_VALUE) >> sEntry.sKey;
    // The damage flag is dropped here: an entry is loaded with whatever sound ranges it still has.
    sEntry.sRanges = LoadRanges(sContainer, true, bWhole);
    sContainer >> EndLevel;
    if (sEntry.sKey.empty())
        sEntry.sKey = sLevel;
    return sEntry;
}

LevelContents ReadLevel(StateContainer& sContainer, const std::string& sLevel) {
    LevelContents sContents;
    std::string sKey;
    sContainer >> ZKey(sLevel) >> GoToLevel >> ZKey(KEY_VALUE) >> sKey;
    sContents.sRanges = LoadRanges(sContainer, false, sContents.bWhole);
    sContainer >> EndLevel;
    // The stored key has to repeat the level's name. The one exception is a level with no key, no
    // ranges and no sign of damage, which is how an absent one reads; it still counts as whole.
    if (sKey != sLevel && !(sKey.empty() && sContents.sRanges.empty() && sContents.bWhole))
        sContents.bWhole = false;
    return sContents;
}

// The key is written twice, as the level's name and as a value inside it, because ReadLevel
// compares the two.
void SaveEntry(StateContainer& sContainer, const std::string& sKey,
               const HiliteRangeList& sRanges) {
    sContainer << ZKey(sKey) << NewLevel << ZKey(KEY_VALUE) << sKey;
    SaveRanges(sContainer, sRanges);
    sContainer << EndLevel;
}
