/*
 * Measures each item on its way into the cell, so that the table can choose column widths before
 * it lays the cell out. Alignments that the cell lacks are filled in from its row. After the
 * layout the cell is stretched to its final height, and drawing compares its selection with that
 * of the last time.
 */
#include "ArticleBase/Layout/Tables/TableCell.h"

#include "ArticleBase/Display/Viewport.h"

#include <algorithm>
#include <limits>

TableCell::TableCell(Viewport* _psViewport, bool _bHeader, TableWidth _sWidth, Align _eAlignment,
                     VAlign _eVerticalAlignment)
    : DeferredCell(_psViewport), sMeasures(_sWidth), eVerticalAlignment(_eVerticalAlignment) {
    SetAlignment(_bHeader && _eAlignment == Align::NONE ? Align::CENTER : _eAlignment);
}

void TableCell::SetCellPadding(int32_t nPadding) {
    const auto nMargin = std::max(nPadding, 0);
    SetMargins({.nLeft = nMargin, .nTop = nMargin, .nRight = nMargin, .nBottom = nMargin});
}

int32_t TableCell::GetCellPadding() const {
    // SetCellPadding makes all four margins equal, so one speaks for all.
    return GetMargins().nLeft;
}

void TableCell::SetAlignment(Align eNewAlignment) {
    eAlignment = eNewAlignment;
    DeferredCell::SetAlignment(eNewAlignment);
}

void TableCell::InheritAlignments(Align eOfRow, VAlign eVerticalOfRow) {
    if (eAlignment == Align::NONE)
        SetAlignment(eOfRow);
    if (eVerticalAlignment == VAlign::NONE)
        eVerticalAlignment = eVerticalOfRow;
}

void TableCell::StretchTo(uint32_t nHeight) {
    SetHeight(nHeight);
    // The comparison also keeps the unsigned difference from wrapping. Content of 30 in a height
    // of 50 moves down by 10.
    if (eVerticalAlignment == VAlign::MIDDLE && nHeight > GetContentHeight())
        MoveEntriesDown((nHeight - GetContentHeight()) / 2);
}

void TableCell::SetSelected(bool bSelect) {
    if (bSelect == IsSelected())
        return;
    if (bSelect)
        Select();
    else
        Unselect();
    SelectAllWords(bSelect);
}

void TableCell::AddFormatItem(ArtPtr<FormatItem> psFormat) {
    // Measured first, because the next line gives the pointer away.
    sMeasures.MeasureFormat(*psFormat, *GetViewport());
    DeferredCell::AddFormatItem(std::move(psFormat));
}

void TableCell::AddDisplayItem(ArtPtr<DisplayableItem> psItem) {
    sMeasures.MeasureItem(*psItem);
    DeferredCell::AddDisplayItem(std::move(psItem));
}

void TableCell::DisplayClipped(const _POINT& sAt, const RECTANGLE& sClip) {
    // A selection that has gone since the last drawing would otherwise stay visible under the
    // text.
    if (bWasSelected && !IsSelected())
        Erase(sAt);
    bWasSelected = IsSelected();

    // A line can reach past the right edge where its column is narrower than its content asks.
    RECTANGLE sRows = sClip;
    sRows.right = std::numeric_limits<int32_t>::max();
    DeferredCell::DisplayClipped(sAt, sRows);
}

void TableCell::Erase(const _POINT& sAt) {
    GetViewport()->EraseUnderItem(*this, sAt);
}

SpanningTableCell::SpanningTableCell(Viewport* _psViewport, bool _bHeader, TableWidth _sWidth,
                                     uint32_t _nRowSpan, uint32_t _nColSpan, Align _eAlignment,
                                     VAlign _eVerticalAlignment)
    : TableCell(_psViewport, _bHeader, _sWidth, _eAlignment, _eVerticalAlignment),
      nRowSpan(std::max(_nRowSpan, 1U)), nColSpan(std::max(_nColSpan, 1U)) {
    // A horizontal alignment set here makes the later call with the row's alignments leave it
    // alone. The vertical one stays open and can still come from the row.
    if (nRowSpan > 1)
        InheritAlignments(Align::LEFT, VAlign::NONE);
}
