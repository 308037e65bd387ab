#pragma once

#include "ArticleBase/Foundation/Geometry.h"
#include "ArticleBase/Layout/RoomIndex.h"

#include <cstdint>

/// The areas that floating items take from a cell, and the room they leave for text. sTextArea
/// stands for the room between the cell's margins. A width fits only where more than it is free.
class FloatZoneList {
public:
    /// The right edge of the text area, which unlike the left one never moves.
    explicit FloatZoneList(int32_t _nRightEdge) : sIndex(_nRightEdge) {}

    void AddZone(Side eSide, const RECTANGLE& sZone);

    /// Says that no row above nY will be asked about any more.
    void RemoveAllZonesAbove(int32_t nY);

    [[nodiscard]] int32_t GetRightLimitAt(int32_t nY, Room sTextArea) const {
        return sIndex.GetRoomAt(nY, sTextArea).nRight;
    }

    /// The first place at or below nY where the width fits, against the limit of that side. Only nY
    /// and the rows just below that side's zones are tried; failing these, it is below all zones.
    [[nodiscard]] _POINT FindPlaceLeft(int32_t nY, uint32_t nWidth, Room sTextArea);
    [[nodiscard]] _POINT FindPlaceRight(int32_t nY, uint32_t nWidth, Room sTextArea);

private:
    struct Row {
        int32_t nY;
        Room sRoom;
    };

    [[nodiscard]] Row FindRow(Side eSide, int32_t nY, uint32_t nWidth, Room sTextArea);

    RoomIndex sIndex;
    int32_t nLowestBottom = 0;
};
