#include "ArticleBase/Layout/Tables/Table.h"

#include "ArticleBase/Display/DrawPass.h"
#include "ArticleBase/Foundation/Saturate.h"

#include <algorithm>

namespace {

/// A border can be given any width, but only this much of it is drawn, line by line.
constexpr int32_t MAX_BEVEL_WIDTH = 256;

/// A line leaves out its end point. The right side of a ring runs down to this point, so that the
/// ring's bottom-right corner is drawn as well.
_POINT Below(_POINT sCorner) {
    return {sCorner.X, SaturatingAdd(sCorner.Y, 1)};
}

} // namespace

void Table::Display(const _POINT& sAt) {
    DisplayClipped(sAt, RECTANGLE({}, sSize));
}

void Table::DisplayClipped(const _POINT& sAt, const RECTANGLE& sClip) {
    if (nBorder > 0) {
        DrawBorder(sAt, sClip);
        DrawCellFrames(sAt, sClip);
    }
    ItemContainer::DisplayClipped(sAt, sClip);
}

void Table::DrawBorder(const _POINT& sAt, const RECTANGLE& sClip) const {
    const RECTANGLE sAll({}, sSize);
    const int32_t nInset = nBorder - 1;
    const struct {
        Side eSide;
        RECTANGLE sBand;
    } asEdges[] = {
        {Side::LEFT, {0, 0, nInset, sAll.bottom}},
        {Side::TOP, {0, 0, sAll.right, nInset}},
        {Side::RIGHT, {sAll.right - nInset, 0, sAll.right, sAll.bottom}},
        {Side::BOTTOM, {0, sAll.bottom - nInset, sAll.right, sAll.bottom}},
    };
    for (const auto& sEdge : asEdges) {
        if (sEdge.sBand.Intersects(sClip))
            DrawBorderEdge(sAt, sEdge.eSide);
    }
}

/// Lit from the top left, so that the table looks raised.
void Table::DrawBorderEdge(const _POINT& sAt, Side eSide) const {
    const bool bLit = eSide == Side::LEFT || eSide == Side::TOP;
    psViewport->SetLineShade(bLit ? Viewport::Shade::SLIGHT : Viewport::Shade::STRONG);

    const RECTANGLE sAll(sAt, sSize);
    for (int32_t nDepth = 0; nDepth < std::min(nBorder, MAX_BEVEL_WIDTH); ++nDepth) {
        const _POINT sNear = sAt + _POINT{nDepth, nDepth};
        const _POINT sFar = _POINT{sAll.right, sAll.bottom} - _POINT{nDepth, nDepth};
        const _POINT sEnd{eSide == Side::LEFT ? sNear.X : sFar.X,
                          eSide == Side::TOP ? sNear.Y : sFar.Y};
        psViewport->DrawLine(
            {eSide == Side::RIGHT ? sFar.X : sNear.X, eSide == Side::BOTTOM ? sFar.Y : sNear.Y},
            eSide == Side::RIGHT ? Below(sEnd) : sEnd);
    }
}

void Table::DrawCellFrames(const _POINT& sAt, const RECTANGLE& sClip) const {
    // A frame lies outside its cell, so it can meet a clip that the cell does not.
    const RECTANGLE sReach(SaturatingSubtract(sClip.left, 2), SaturatingSubtract(sClip.top, 2),
                           SaturatingAdd(sClip.right, 1), SaturatingAdd(sClip.bottom, 1));
    for (const ItemAndPosition& sEntry : FindEntriesIn(sReach))
        DrawCellFrame(sEntry.GetDisplayRect().MovedBy(sAt));

    const TableAxis::Indices sVisibleColumns = sColumns.FindMeeting(sReach.left, sReach.right);
    const TableAxis::Indices sVisibleRows = sRows.FindMeeting(sReach.top, sReach.bottom);
    for (size_t nRow = sVisibleRows.nFirst; nRow < sVisibleRows.nEnd; ++nRow) {
        const size_t nEnd = std::min(sVisibleColumns.nEnd, sGrid.GetRowLength(nRow));
        for (size_t nColumn = sVisibleColumns.nFirst; nColumn < nEnd; ++nColumn) {
            if (!sGrid.GetAt(nRow, nColumn))
                DrawCellFrame({sAt + _POINT{sColumns.GetStart(nColumn), sRows.GetStart(nRow)},
                               {sColumns.GetLength(nColumn), sRows.GetLength(nRow)}});
        }
    }
}

/// Lit from the bottom right, so that the cell looks sunken.
void Table::DrawCellFrame(const RECTANGLE& sCell) const {
    const _POINT sNear = sCell.GetTopLeft() - _POINT{1, 1};
    const _POINT sFar = _POINT{sCell.right, sCell.bottom} + _POINT{2, 2};
    psViewport->SetLineShade(Viewport::Shade::STRONG);
    psViewport->DrawLine(sNear, {sNear.X, sFar.Y});
    psViewport->DrawLine(sNear, {sFar.X, sNear.Y});
    psViewport->SetLineShade(Viewport::Shade::SLIGHT);
    psViewport->DrawLine({sFar.X, sNear.Y}, Below(sFar));
    psViewport->DrawLine({sNear.X, sFar.Y}, sFar);
}

void Table::RedrawVisiblePart(const _POINT& sPosition) {
    const DrawPass sPass(*psViewport);
    DisplayClipped(sPosition, RECTANGLE(-sPosition, psViewport->GetExtent()));
}
