#include "ArticleBase/Document/Hilites/HiliteMerge.h"

#include <algorithm>
#include <vector>

namespace {

constexpr uint32_t NO_COLOR = 0;

uint64_t GetEnd(const HiliteRange& sRange) {
    return uint64_t{sRange.R2} + 1;
}

uint32_t GetColorAt(const HiliteRangeList& sRanges, uint64_t nOffset) {
    for (const HiliteRange& sRange : sRanges) {
        if (sRange.R1 <= nOffset && nOffset < GetEnd(sRange))
            return sRange.T;
    }
    return NO_COLOR;
}

void AddBounds(const HiliteRangeList& sRanges, std::vector<uint64_t>& sBounds) {
    for (const HiliteRange& sRange : sRanges) {
        sBounds.push_back(sRange.R1);
        sBounds.push_back(GetEnd(sRange));
    }
}

} // namespace

HiliteRangeList MergeHilites(const HiliteRangeList& sStored, const HiliteRangeList& sShown,
                             const HiliteRangeList& sChanged, uint64_t nShownEnd) {
    // Between two neighbouring bounds every list has one colour.
    std::vector<uint64_t> sBounds{nShownEnd};
    AddBounds(sStored, sBounds);
    AddBounds(sShown, sBounds);
    AddBounds(sChanged, sBounds);
    std::ranges::sort(sBounds);
    sBounds.erase(std::unique(sBounds.begin(), sBounds.end()), sBounds.end());

    HiliteRangeList sMerged;
    bool bJoinable = false;
    for (size_t nIndex = 0; nIndex + 1 < sBounds.size(); ++nIndex) {
        const uint64_t nFrom = sBounds[nIndex];
        const uint64_t nTo = sBounds[nIndex + 1];
        const uint32_t nChanged = GetColorAt(sChanged, nFrom);
        const bool bByReader = nFrom < nShownEnd && GetColorAt(sShown, nFrom) != nChanged;
        const uint32_t nColor = bByReader ? nChanged : GetColorAt(sStored, nFrom);
        if (nColor == NO_COLOR) {
            bJoinable = false;
            continue;
        }
        const auto nLast = static_cast<uint32_t>(nTo - 1);
        if (bJoinable && sMerged.back().T == nColor)
            sMerged.back().R2 = nLast;
        else
            sMerged.push_back({static_cast<uint32_t>(nFrom), nLast, nColor});
        bJoinable = true;
    }
    return sMerged;
}

HiliteRangeList JoinHilites(const HiliteRangeList& sUnder, const HiliteRangeList& sOver) {
    return MergeHilites(sUnder, {}, sOver, UINT64_MAX);
}
