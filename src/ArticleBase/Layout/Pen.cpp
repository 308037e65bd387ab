#include "ArticleBase/Layout/Pen.h"

#include <algorithm>

Pen::Pen(Room _sTextArea, int32_t _nTop, uint32_t _nAverageCharWidth)
    : sFloatZones(_sTextArea.nRight), sTextArea(_sTextArea), sPosition{_sTextArea.nLeft, _nTop},
      nLineWidth(Saturate<uint32_t>(_sTextArea.GetWidth())), nAverageCharWidth(_nAverageCharWidth) {
}

void Pen::MoveLeftMargin(int64_t nDistance) {
    sTextArea.nLeft = std::max(0, SaturatingAdd(sTextArea.nLeft, nDistance));
}

void Pen::AdvanceLine(uint32_t nHeight) {
    sPosition = sFloatZones.FindPlaceLeft(SaturatingAdd(sPosition.Y, nHeight), 1, sTextArea);
    const int64_t nRightLimit = sFloatZones.GetRightLimitAt(sPosition.Y, sTextArea);
    nLineWidth = Saturate<uint32_t>(nRightLimit - sPosition.X);
    if (!bParagraphStart)
        IndentBody();
    sFloatZones.RemoveAllZonesAbove(sPosition.Y);
}

void Pen::MoveDownToFit(uint32_t nWidth) {
    sPosition = sFloatZones.FindPlaceLeft(sPosition.Y, nWidth, sTextArea);
    AdvanceLine();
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

// The indent gives way unless it leaves more than a fifth of the line and ten characters.
void Pen::IndentBody() {
    if (!nBodyIndent)
        return;
    const int64_t nRest = int64_t{nLineWidth} - *nBodyIndent;
    if (nRest > nLineWidth / 5 && nRest > int64_t{10} * nAverageCharWidth) {
        sPosition.X = SaturatingAdd(sPosition.X, *nBodyIndent);
        nLineWidth = static_cast<uint32_t>(nRest);
    }
}
