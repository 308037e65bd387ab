#pragma once

#include "ArticleBase/Foundation/Geometry.h"
#include "ArticleBase/Layout/FloatZoneList.h"

#include <cstdint>
#include <optional>

/// Where the line being filled starts and how wide it may get, given the margins, the floating
/// items and the body indent. The pen only ever moves down. A change of margin or indent reaches it
/// with the next AdvanceLine.
///
/// The room of a line is what the floats leave free over all of its rows. Until the line is full
/// its height is not known: the room is first taken for a line of the usual height, and has to be
/// taken again when the line turns out taller.
class Pen {
public:
    Pen(Room _sTextArea, int32_t _nTop, uint32_t _nAverageCharWidth, uint32_t _nUsualLineHeight);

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

    /// Whether a float may still reach the rows at or below the pen.
    [[nodiscard]] bool IsBesideFloats() const { return !sFloatZones.IsEmpty(); }
    /// The height of line for which the line width holds.
    [[nodiscard]] uint32_t GetCheckedHeight() const { return nCheckedHeight; }
    /// Makes room for a line of that size at the pen: narrows the line width to what is free over
    /// all of its rows, or, where the line would meet a float, moves the pen down to the first
    /// place where it does not.
    void KeepLineClear(uint32_t nWidth, uint32_t nHeight);

    /// Where an item that floats at that side would stand.
    [[nodiscard]] _POINT FindFloatPosition(Side eSide, ItemSize sSize);
    /// Makes text flow around the area.
    void AddZone(Side eSide, const RECTANGLE& sZone);

private:
    void TakeRoom(Room sRoom);
    void IndentBody();

    FloatZoneList sFloatZones;
    Room sTextArea;
    _POINT sPosition;
    uint32_t nLineWidth;
    uint32_t nAverageCharWidth;
    uint32_t nUsualLineHeight;
    uint32_t nCheckedHeight;
    std::optional<uint32_t> nBodyIndent;
    /// How far the line in hand is indented.
    uint32_t nLineIndent = 0;
    bool bParagraphStart = true;
};
