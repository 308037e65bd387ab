#include "ArticleBase/Layout/Pen.h"

#include <algorithm>
#include <limits>

Pen::Pen(Room _sTextArea, int32_t _nTop, uint32_t _nAverageCharWidth, uint32_t _nUsualLineHeight)
    : sFloatZones(_sTextArea.nRight), sTextArea(_sTextArea), sPosition{_sTextArea.nLeft, _nTop},
      nLineWidth(Saturate<uint32_t>(_sTextArea.GetWidth())), nAverageCharWidth(_nAverageCharWidth),
      nUsualLineHeight(std::max(_nUsualLineHeight, 1U)), nCheckedHeight(nUsualLineHeight) {}

void Pen::MoveLeftMargin(int64_t nDistance) {
    sTextArea.nLeft = std::max(0, SaturatingAdd(sTextArea.nLeft, nDistance));
}

void Pen::AdvanceLine(uint32_t nHeight) {
    sPosition = sFloatZones.FindPlaceLeft(SaturatingAdd(sPosition.Y, nHeight), 1, sTextArea);
    nCheckedHeight = nUsualLineHeight;
    nLineIndent = 0;
    TakeRoom(sFloatZones.GetRoomOver(sPosition.Y, nCheckedHeight, sTextArea));
    if (!bParagraphStart)
        IndentBody();
    sFloatZones.RemoveAllZonesAbove(sPosition.Y);
}

void Pen::MoveDownToFit(uint32_t nWidth) {
    sPosition = sFloatZones.FindPlaceLeft(sPosition.Y, nWidth, sTextArea);
    AdvanceLine();
}

// A change of margin does not move the line in hand, only floats do. A line that has to move keeps
// its indent, as it has been filled for it.
void Pen::KeepLineClear(uint32_t nWidth, uint32_t nHeight) {
    nHeight = std::max(nHeight, 1U);
    const Room sBesideFloats{std::numeric_limits<int32_t>::min(), sTextArea.nRight};
    const Room sRoom = sFloatZones.GetRoomOver(sPosition.Y, nHeight, sBesideFloats);
    if (sPosition.X >= sRoom.nLeft && int64_t{sPosition.X} + nWidth <= sRoom.nRight) {
        nCheckedHeight = std::max(nCheckedHeight, nHeight);
        nLineWidth = Saturate<uint32_t>(int64_t{sRoom.nRight} - sPosition.X);
        return;
    }
    const FloatZoneList::Row sRow = sFloatZones.FindRoomOver(
        sPosition.Y, Saturate<uint32_t>(int64_t{nWidth} + nLineIndent), nHeight, sTextArea);
    sPosition.Y = sRow.nY;
    nCheckedHeight = nHeight;
    TakeRoom(sRow.sRoom);
    sPosition.X = SaturatingAdd(sPosition.X, nLineIndent);
    nLineWidth = Saturate<uint32_t>(int64_t{nLineWidth} - nLineIndent);
}

_POINT Pen::FindFloatPosition(Side eSide, ItemSize sSize) {
    return eSide == Side::LEFT ? sFloatZones.FindPlaceLeft(sPosition.Y, sSize.cx, sTextArea)
                               : sFloatZones.FindPlaceRight(sPosition.Y, sSize.cx, sTextArea);
}

void Pen::AddZone(Side eSide, const RECTANGLE& sZone) {
    sFloatZones.AddZone(eSide, sZone);
    // At the top of a cell, what is too wide is placed one row down. A line that began in the free
    // row would be drawn across it.
    AdvanceLine(sPosition.Y == 0 && sZone.top == 1 ? 1 : 0);
}

void Pen::TakeRoom(Room sRoom) {
    sPosition.X = sRoom.nLeft;
    nLineWidth = Saturate<uint32_t>(sRoom.GetWidth());
}

// The indent gives way unless it leaves more than a fifth of the line and ten characters.
void Pen::IndentBody() {
    if (!nBodyIndent)
        return;
    const int64_t nRest = int64_t{nLineWidth} - *nBodyIndent;
    if (nRest > nLineWidth / 5 && nRest > int64_t{10} * nAverageCharWidth) {
        sPosition.X = SaturatingAdd(sPosition.X, *nBodyIndent);
        nLineWidth = static_cast<uint32_t>(nRest);
        nLineIndent = *nBodyIndent;
    }
}
