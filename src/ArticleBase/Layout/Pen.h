#pragma once

#include "ArticleBase/Foundation/Geometry.h"
#include "ArticleBase/Layout/FloatZoneList.h"

#include <cstdint>
#include <optional>

/// Where the line being filled starts and how wide it may get, given the margins, the floating
/// items and the body indent. The pen only ever moves down. A change of margin or indent reaches it
/// with the next AdvanceLine.
///
/// Whatever is placed here, a line, a block, a rule or a floating item, stands clear of the floats
/// over its whole height. Until a line is full its height is not known: its room is first taken for
/// a line of the usual height, and has to be taken again when the line turns out taller.
class Pen {
public:
    Pen(Room _sTextArea, int32_t _nTop, uint32_t _nAverageCharWidth, uint32_t _nUsualLineHeight);

    [[nodiscard]] _POINT GetPosition() const { return sPosition; }
    [[nodiscard]] uint32_t GetLineWidth() const { return nLineWidth; }
    [[nodiscard]] uint32_t GetAverageCharWidth() const { return nAverageCharWidth; }

    /// Beside a left float, the lines keep nOfLists of the margin from the float's edge too, so
    /// that the markers of the lists stand clear of it.
    void SetLeftMargin(int32_t nLeft, int32_t nOfLists);

    /// The indent of the lines that do not start a paragraph.
    void SetBodyIndent(std::optional<uint32_t> nIndent) { nBodyIndent = nIndent; }
    [[nodiscard]] bool HasBodyIndent() const { return nBodyIndent.has_value(); }
    void SetParagraphStart(bool bStart) { bParagraphStart = bStart; }
    /// Moves the start of the line in hand right by that much, within its room. The line keeps it
    /// where it has to move beside floats, as it keeps its body indent; the next one does not.
    void IndentLine(uint32_t nPixels);

    /// Moves down by nHeight, and on to the first place where a line has any room.
    ///
    /// Most text has no float beside it, and every line comes here: that case takes the shortest
    /// way. The room that a line was given is only asked for beside floats, and a float that is
    /// added advances the line again.
    void AdvanceLine(uint32_t nHeight = 0) {
        const int32_t nY = SaturatingAdd(sPosition.Y, nHeight);
        if (IsBesideFloats() || sTextArea.GetWidth() <= 1) {
            FindLineBesideFloats(nY);
        } else {
            sPosition = {sTextArea.nLeft, nY};
            nLineWidth = static_cast<uint32_t>(sTextArea.GetWidth());
            nLineIndent = 0;
        }
        nCheckedHeight = nUsualLineHeight;
        if (!bParagraphStart && nBodyIndent)
            IndentBody();
    }
    /// Moves down to the first place where a block of that size has room, and takes that room.
    void MoveDownToFit(ItemSize sSize);

    /// Whether a float may still reach the rows at or below the pen.
    [[nodiscard]] bool IsBesideFloats() const { return !sFloatZones.IsEmpty(); }
    /// The height of line for which the line width holds.
    [[nodiscard]] uint32_t GetCheckedHeight() const { return nCheckedHeight; }
    /// Makes room for a line of that size at the pen. While the rows that a taller line adds take
    /// nothing from its room, the line keeps it; otherwise it narrows to what is free over all of
    /// its rows, or moves down to the first place where it has room.
    void KeepLineClear(uint32_t nWidth, uint32_t nHeight) {
        if (nWidth > nLineWidth || nHeight > nCheckedHeight)
            MakeLineRoom(nWidth, nHeight);
    }

    /// Where an item that floats at that side would stand.
    [[nodiscard]] _POINT FindFloatPosition(Side eSide, ItemSize sSize);
    /// Makes text flow around the area.
    void AddZone(Side eSide, const RECTANGLE& sZone);

private:
    /// What lines and blocks may take: the text area, with what the lists indent from its left
    /// edge or from a left float's, whichever limits them.
    struct Flow {
        Room sArea;
        int32_t nListIndent = 0;
    };

    void FindLineBesideFloats(int32_t nY);
    void MakeLineRoom(uint32_t nWidth, uint32_t nHeight);
    [[nodiscard]] Flow GetFlow() const;
    /// What is free for the flow in every one of the nHeight rows from the pen.
    [[nodiscard]] Room GetRoomOver(uint32_t nHeight, const Flow& sFlow) const;
    /// The one test of whether something fits at a place: the first row at or below nY from which
    /// more than nWidth is free over nHeight rows.
    [[nodiscard]] FloatZoneList::Row FindPlace(int32_t nY, int64_t nWidth, uint32_t nHeight,
                                               const Flow& sFlow);
    void TakeRoom(const FloatZoneList::Row& sPlace, const Flow& sFlow);
    /// The indent gives way unless it leaves more than nLeast as well.
    void IndentBody(int64_t nLeast = 0);

    FloatZoneList sFloatZones;
    Room sTextArea;
    /// How much of the left margin the open lists have added.
    int32_t nListIndent = 0;
    _POINT sPosition;
    /// The room that the line in hand was given, before its indent, and where it was found. They
    /// are noted down only beside floats.
    Room sLineRoom;
    Flow sLineFlow;
    uint32_t nLineWidth;
    uint32_t nAverageCharWidth;
    uint32_t nUsualLineHeight;
    uint32_t nCheckedHeight;
    std::optional<uint32_t> nBodyIndent;
    /// How far the line in hand is indented.
    uint32_t nLineIndent = 0;
    bool bParagraphStart = true;
};
