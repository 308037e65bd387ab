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

/// Goes by the levels that are there and not by the count alone, which may be damaged.
std::vector<uint32_t> ListRangeIndexes(StateContainer& sContainer) {
    uint32_t nCount = 0;
    sContainer >> ZKey(COUNT_VALUE) >> nCount;
    std::vector<std::string> sNames;
    sContainer.ListKeyNames(sNames);

    std::vector<uint32_t> sIndexes;
    for (const std::string& sName : sNames) {
        const auto nIndex = static_cast<uint32_t>(Platform::ParseInt(sName));
        if (nIndex < nCount && ToString(nIndex) == sName)
            sIndexes.push_back(nIndex);
    }
    std::sort(sIndexes.begin(), sIndexes.end());
    return sIndexes;
}

HiliteRangeList LoadRanges(StateContainer& sContainer) {
    HiliteRangeList sRanges;
    sContainer >> ZKey(RANGES_LEVEL) >> GoToLevel;
    for (const uint32_t nIndex : ListRangeIndexes(sContainer)) {
        if (const HiliteRange sRange = LoadRange(sContainer, nIndex); IsSound(sRange))
            sRanges.push_back(sRange);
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
    for (uint32_t nIndex = 0; nIndex < nCount; ++nIndex)
        SaveRange(sContainer, nIndex, sRanges[nIndex]);
    sContainer << EndLevel;
}

} // namespace

StoredHilites LoadEntry(StateContainer& sContainer, const std::string& sLevel) {
    StoredHilites sEntry;
    sContainer >> ZKey(sLevel) >> GoToLevel >> ZKey(KEY_VALUE) >> sEntry.sKey;
    sEntry.sRanges = LoadRanges(sContainer);
    sContainer >> EndLevel;
    if (sEntry.sKey.empty())
        sEntry.sKey = sLevel;
    return sEntry;
}

void SaveEntry(StateContainer& sContainer, const std::string& sKey,
               const HiliteRangeList& sRanges) {
    sContainer << ZKey(sKey) << NewLevel << ZKey(KEY_VALUE) << sKey;
    SaveRanges(sContainer, sRanges);
    sContainer << EndLevel;
}
