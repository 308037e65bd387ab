#include "ArticleBase/Layout/FloatZoneList.h"

#include <algorithm>

void FloatZoneList::AddZone(Side eSide, const RECTANGLE& sZone) {
    Room sBeside;
    if (eSide == Side::LEFT)
        sBeside.nLeft = SaturatingAdd(sZone.right, 1);
    else
        sBeside.nRight = sZone.left;
    sIndex.Narrow(sZone.top, sZone.bottom, sBeside);
    sIndex.AddOpening(SaturatingAdd(sZone.bottom, 1), eSide);
    nLowestBottom = std::max(nLowestBottom, sZone.bottom);
}

void FloatZoneList::RemoveAllZonesAbove(int32_t nY) {
    if (nLowestBottom < nY)
        sIndex.Clear();
}

Room FloatZoneList::GetRoomOver(int32_t nY, uint32_t nHeight, Room sTextArea) const {
    const int32_t nBottom = SaturatingAdd(nY, int64_t{std::max(nHeight, 1U)} - 1);
    return sIndex.GetRoomOver(nY, nBottom, sTextArea);
}

// The room over the rows only grows where a zone leaves them, in the row after its bottom, so these
// openings are the only rows after nY worth trying. Whatever fails in one of them has to wait for a
// later one.
FloatZoneList::Row FloatZoneList::FindRoomOver(int32_t nY, uint32_t nWidth, uint32_t nHeight,
                                               Room sTextArea) {
    if (IsEmpty())
        return nWidth < sTextArea.GetWidth() ? Row{nY, sTextArea} : BelowAllZones(nY, sTextArea);
    for (;;) {
        if (const Room sRoom = GetRoomOver(nY, nHeight, sTextArea); nWidth < sRoom.GetWidth())
            return {nY, sRoom};
        const auto nLeft = sIndex.FindOpening(nY, Side::LEFT, nWidth, sTextArea);
        const auto nRight = sIndex.FindOpening(nY, Side::RIGHT, nWidth, sTextArea);
        if (!nLeft && !nRight)
            return BelowAllZones(nY, sTextArea);
        nY = std::min(nLeft.value_or(INT32_MAX), nRight.value_or(INT32_MAX));
    }
}
