#include "ArticleBase/Layout/Pen.h"

#include <algorithm>

Pen::Pen(Room _sTextArea, int32_t _nTop, uint32_t _nAverageCharWidth, uint32_t _nUsualLineHeight)
    : sFloatZones(_sTextArea.nRight), sTextArea(_sTextArea), sPosition{_sTextArea.nLeft, _nTop},
      sLineRoom(_sTextArea), sLineFlow{_sTextArea},
      nLineWidth(Saturate<uint32_t>(_sTextArea.GetWidth())), nAverageCharWidth(_nAverageCharWidth),
      nUsualLineHeight(std::max(_nUsualLineHeight, 1U)), nCheckedHeight(nUsualLineHeight) {}

void Pen::SetLeftMargin(int32_t nLeft, int32_t nOfLists) {
    sTextArea.nLeft = std::max(nLeft, 0);
    nListIndent = std::clamp(nOfLists, 0, sTextArea.nLeft);
}

void Pen::FindLineBesideFloats(int32_t nY) {
    const Flow sFlow = GetFlow();
    TakeRoom(FindPlace(nY, 1, nUsualLineHeight, sFlow), sFlow);
    sFloatZones.RemoveAllZonesAbove(sPosition.Y);
}

// A block that fits only without the body indent does without it. Where there are no floats, it
// keeps it, and may reach past the right margin as it always has.
void Pen::MoveDownToFit(ItemSize sSize) {
    const Flow sFlow = GetFlow();
    TakeRoom(FindPlace(sPosition.Y, sSize.cx, sSize.cy, sFlow), sFlow);
    nCheckedHeight = std::max(sSize.cy, 1U);
    if (!bParagraphStart)
        IndentBody(IsBesideFloats() ? sSize.cx : 0);
}

// A change of margin does not move the line in hand, only floats do: the line is checked against
// the area that it was given. A line that has to move keeps its indent, as it has been filled for
// it.
void Pen::MakeLineRoom(uint32_t nWidth, uint32_t nHeight) {
    nHeight = std::max(nHeight, nCheckedHeight);
    // Where no float is left, the line was given its room without noting it down.
    if (!IsBesideFloats()) {
        sLineRoom = {SaturatingSubtract(sPosition.X, nLineIndent),
                     SaturatingAdd(sPosition.X, nLineWidth)};
        sLineFlow = {sLineRoom};
    }
    if (nWidth <= nLineWidth &&
        (!IsBesideFloats() || GetRoomOver(nHeight, sLineFlow) == sLineRoom)) {
        nCheckedHeight = nHeight;
        return;
    }
    const uint32_t nIndent = nLineIndent;
    TakeRoom(FindPlace(sPosition.Y, int64_t{nWidth} + nLineIndent, nHeight, sLineFlow), sLineFlow);
    nCheckedHeight = nHeight;
    nLineIndent = nIndent;
    sPosition.X = SaturatingAdd(sPosition.X, nLineIndent);
    nLineWidth = Saturate<uint32_t>(int64_t{nLineWidth} - nLineIndent);
}

// In a list, a left float keeps the list's indent from an earlier one, as the lines do, so that it
// stands clear of the markers that hang in that indent.
_POINT Pen::FindFloatPosition(Side eSide, ItemSize sSize) {
    const FloatZoneList::Row sPlace = FindPlace(sPosition.Y, sSize.cx, sSize.cy, GetFlow());
    if (eSide == Side::LEFT)
        return {sPlace.sRoom.nLeft, sPlace.nY};
    return {std::max(sTextArea.nLeft, SaturatingSubtract(sPlace.sRoom.nRight, sSize.cx)),
            sPlace.nY};
}

void Pen::AddZone(Side eSide, const RECTANGLE& sZone) {
    sFloatZones.AddZone(eSide, sZone);
    // At the top of a cell, what is too wide is placed one row down. A line that began in the free
    // row would be drawn across it.
    AdvanceLine(sPosition.Y == 0 && sZone.top == 1 ? 1 : 0);
}

Pen::Flow Pen::GetFlow() const {
    return {{sTextArea.nLeft - nListIndent, sTextArea.nRight}, nListIndent};
}

Room Pen::GetRoomOver(uint32_t nHeight, const Flow& sFlow) const {
    Room sRoom = sFloatZones.GetRoomOver(sPosition.Y, nHeight, sFlow.sArea);
    sRoom.nLeft = SaturatingAdd(sRoom.nLeft, sFlow.nListIndent);
    return sRoom;
}

FloatZoneList::Row Pen::FindPlace(int32_t nY, int64_t nWidth, uint32_t nHeight, const Flow& sFlow) {
    FloatZoneList::Row sPlace = sFloatZones.FindRoomOver(
        nY, Saturate<uint32_t>(nWidth + sFlow.nListIndent), nHeight, sFlow.sArea);
    sPlace.sRoom.nLeft = SaturatingAdd(sPlace.sRoom.nLeft, sFlow.nListIndent);
    return sPlace;
}

void Pen::TakeRoom(const FloatZoneList::Row& sPlace, const Flow& sFlow) {
    sPosition.Y = sPlace.nY;
    sLineRoom = sPlace.sRoom;
    sLineFlow = sFlow;
    sPosition.X = sLineRoom.nLeft;
    nLineWidth = Saturate<uint32_t>(sLineRoom.GetWidth());
    nLineIndent = 0;
}

void Pen::IndentLine(uint32_t nPixels) {
    sPosition.X = SaturatingAdd(sPosition.X, nPixels);
    nLineWidth = nLineWidth > nPixels ? nLineWidth - nPixels : 0;
    nLineIndent = Saturate<uint32_t>(int64_t{nLineIndent} + nPixels);
}

// The indent gives way unless it leaves more than a fifth of the line and ten characters.
void Pen::IndentBody(int64_t nLeast) {
    if (!nBodyIndent)
        return;
    const int64_t nRest = int64_t{nLineWidth} - *nBodyIndent;
    if (nRest > nLineWidth / 5 && nRest > int64_t{10} * nAverageCharWidth && nRest > nLeast) {
        sPosition.X = SaturatingAdd(sPosition.X, *nBodyIndent);
        nLineWidth = static_cast<uint32_t>(nRest);
        nLineIndent = *nBodyIndent;
    }
}
