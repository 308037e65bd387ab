/*
 * Adds lengths up into ascending start positions, from which lengths are read back as differences
 * and pixel ranges are looked up by binary search.
 */
#include "ArticleBase/Layout/Tables/TableAxis.h"

#include "ArticleBase/Foundation/Saturate.h"

#include <algorithm>

TableAxis::TableAxis(std::span<const int32_t> _anLengths, int32_t _nBorder, int32_t _nSpacing)
    : anStarts(_anLengths.size() + 1), nSpacing(_nSpacing) {
    anStarts[0] = SaturatingAdd(_nBorder, nSpacing);
    for (size_t nIndex = 0; nIndex < _anLengths.size(); ++nIndex)
        anStarts[nIndex + 1] =
            SaturatingAdd(anStarts[nIndex], int64_t{_anLengths[nIndex]} + nSpacing);
}

uint32_t TableAxis::GetLength(size_t nFirst, size_t nCount) const {
    // With border 1, spacing 2 and lengths 10 and 20, the starts are 3, 15 and 37; both together
    // measure 37 - 3 - 2 = 32.
    return Saturate<uint32_t>(int64_t{anStarts[nFirst + nCount]} - anStarts[nFirst] - nSpacing);
}

TableAxis::Indices TableAxis::FindMeeting(int32_t nFrom, int32_t nTo) const {
    const auto CountUpTo = [](std::span<const int32_t> anPositions, int64_t nLimit) {
        return static_cast<size_t>(std::ranges::upper_bound(anPositions, nLimit) -
                                   anPositions.begin());
    };
    const std::span anAll(anStarts);
    // Skips those that end before nFrom. A range within the spacing gives equal indices, thus
    // none.
    const size_t nFirst = CountUpTo(anAll.subspan(1), int64_t{nFrom} + nSpacing);
    const size_t nEnd = CountUpTo(anAll.first(anAll.size() - 1), nTo);
    return {nFirst, nEnd};
}
