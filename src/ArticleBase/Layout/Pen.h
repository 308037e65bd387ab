#pragma once

#include "ArticleBase/Foundation/Geometry.h"
#include "ArticleBase/Layout/FloatZoneList.h"

#include <cstdint>
#include <optional>

/// Where the line being filled starts and how wide it may get, given the margins, the floating
/// items and the body indent. The pen only ever moves down. A change of margin or indent reaches it
/// with the next AdvanceLine.
class Pen {
public:
    Pen(Room _sTextArea, int32_t _nTop, uint32_t _nAverageCharWidth);

    [[nodiscard]] _POINT GetPosition() const { return sPosition; }
    [[nodiscard]] uint32_t GetLineWidth() const { return nLineWidth; }
    [[nodiscard]] uint32_t GetAverageCharWidth() const { return nAverageCharWidth; }

    [[nodiscard]] int32_t GetLeftMargin() const { return sTextArea.nLeft; }
    /// The margin stops at 0.
    void MoveLeftMargin(int64_t nDistance);

    /// The indent of the lines that do not start a paragraph.
    void SetBodyIndent(std::optional<uint32_t> nIndent) { nBodyIndent = nIndent; }
    [[nodiscard]] bool HasBodyIndent() const { return nBodyIndent.has_value(); }
    void SetParagraphStart(bool bStart) { bParagraphStart = bStart; }

    /// Moves down by nHeight, and on to the first row that has any room.
    void AdvanceLine(uint32_t nHeight = 0);
    void MoveDownToFit(uint32_t nWidth);

    /// Where an item that floats at that side would stand.
    [[nodiscard]] _POINT FindFloatPosition(Side eSide, ItemSize sSize);
    /// Makes text flow around the area.
    void AddZone(Side eSide, const RECTANGLE& sZone);

private:
    void IndentBody();

    FloatZoneList sFloatZones;
    Room sTextArea;
    _POINT sPosition;
    uint32_t nLineWidth;
    uint32_t nAverageCharWidth;
    std::optional<uint32_t> nBodyIndent;
    bool bParagraphStart = true;
};
