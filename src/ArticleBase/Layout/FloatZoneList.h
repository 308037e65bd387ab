#pragma once

#include "ArticleBase/Foundation/Geometry.h"
#include "ArticleBase/Layout/RoomIndex.h"

#include <algorithm>
#include <cstdint>

/// The areas that floating items take from a cell, and the room they leave for text. sTextArea
/// stands for the room between the cell's margins. A width fits only where more than it is free.
class FloatZoneList {
public:
    struct Row {
        int32_t nY;
        Room sRoom;
    };

    /// The right edge of the text area, which unlike the left one never moves.
    explicit FloatZoneList(int32_t _nRightEdge) : sIndex(_nRightEdge) {}

    void AddZone(Side eSide, const RECTANGLE& sZone);

    [[nodiscard]] bool IsEmpty() const { return sIndex.IsEmpty(); }
    /// Says that no row above nY will be asked about any more.
    void RemoveAllZonesAbove(int32_t nY);

    /// The first row at or below nY from which the nHeight rows all have more than nWidth free,
    /// and the room that they share. Failing all rows in which a zone of either side has just
    /// ended, it is the first row below all zones. Every place for a line, a block or a floating
    /// item is found here.
    [[nodiscard]] Row FindRoomOver(int32_t nY, uint32_t nWidth, uint32_t nHeight, Room sTextArea);

    /// What is free in every one of the nHeight rows from nY.
    [[nodiscard]] Room GetRoomOver(int32_t nY, uint32_t nHeight, Room sTextArea) const;

private:
    /// The first row at or below nY that no zone reaches, with all of the text area.
    [[nodiscard]] Row BelowAllZones(int32_t nY, Room sTextArea) const {
        return {std::max(nY, SaturatingAdd(nLowestBottom, 1)), sTextArea};
    }

    RoomIndex sIndex;
    int32_t nLowestBottom = 0;
};
