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

_POINT FloatZoneList::FindPlaceLeft(int32_t nY, uint32_t nWidth, Room sTextArea) {
    const Row sRow = FindRow(Side::LEFT, nY, nWidth, sTextArea);
    return {sRow.sRoom.nLeft, sRow.nY};
}

_POINT FloatZoneList::FindPlaceRight(int32_t nY, uint32_t nWidth, Room sTextArea) {
    const Row sRow = FindRow(Side::RIGHT, nY, nWidth, sTextArea);
    return {std::max(sTextArea.nLeft, SaturatingSubtract(sRow.sRoom.nRight, nWidth)), sRow.nY};
}

FloatZoneList::Row FloatZoneList::FindRow(Side eSide, int32_t nY, uint32_t nWidth, Room sTextArea) {
    if (const Room sRoom = sIndex.GetRoomAt(nY, sTextArea); nWidth < sRoom.GetWidth())
        return {nY, sRoom};
    if (const auto nOpening = sIndex.FindOpening(nY, eSide, nWidth, sTextArea))
        return {*nOpening, sIndex.GetRoomAt(*nOpening, sTextArea)};
    return {std::max(nY, SaturatingAdd(nLowestBottom, 1)), sTextArea};
}
