/*
 * Rows are gathered with AddRow, and Layout then turns them into sized and positioned cells. Its
 * steps depend on their order: the grid settles which positions a cell covers, the cells give the
 * column widths, the widths decide how tall the contents become, and those heights make the rows.
 * Last, the cells move from their rows into the container, while the grid keeps plain pointers to
 * them for drawing and selection.
 */
#include "ArticleBase/Layout/Tables/Table.h"

#include "ArticleBase/Display/Viewport.h"
#include "ArticleBase/Layout/Tables/ColumnList.h"

#include <algorithm>
#include <numeric>

Table::Table(Viewport* _psViewport, Align _eAlignment, TableWidth _sWidth, int32_t _nBorder,
             int32_t _nCellSpacing, int32_t _nCellPadding, uint32_t _nAvailableWidth)
    : ItemContainer(true), psViewport(_psViewport), eAlignment(_eAlignment), sWidth(_sWidth),
      nBorder(psViewport->ScaleX(std::max(_nBorder, 0))),
      nCellSpacing(psViewport->ScaleX(std::max(_nCellSpacing, 0))),
      nCellPadding(psViewport->ScaleX(std::max(_nCellPadding, 0))),
      nAvailableWidth(Saturate<int32_t>(_nAvailableWidth)) {}

void Table::AddRow(ArtPtr<TableRow> psRow) {
    for (const auto& psCell : psRow->GetCells()) {
        if (psCell->GetCellPadding() == 0)
            psCell->SetCellPadding(nCellPadding);
    }
    apsRows.push_back(std::move(psRow));
}

void Table::Layout() {
    sGrid = TableGrid(apsRows);

    ColumnList sColumnList(sGrid, nCellSpacing, nCellPadding);
    const int32_t nWidth = ComputePreferredWidth(sColumnList);
    const int32_t nForColumns = std::max(SaturatingSubtract(nWidth, GetOverhead()), 0);
    sColumns = TableAxis(sColumnList.ShareOut(nForColumns), nBorder, nCellSpacing);

    // A cell's height is known once its contents are laid out in the columns it covers, so the
    // rows can't be computed before this loop.
    for (const TableGrid::Placement& sPlacement : sGrid.GetPlacements())
        sPlacement.psCell->LayoutContents(
            sColumns.GetLength(sPlacement.nColumn, sPlacement.nColSpan));
    sRows = TableAxis(ComputeRowHeights(), nBorder, nCellSpacing);

    PlaceCells();
    sSize = {Saturate<uint32_t>(nWidth),
             Saturate<uint32_t>(SaturatingAdd(sRows.GetEnd(), nBorder))};
}

/// A WIDTH is that of the columns alone, and a percentage is one of the whole viewport. Only the
/// minimum can make the table wider than the room that it has.
int32_t Table::ComputePreferredWidth(const ColumnList& sColumnList) const {
    int64_t nWanted = sWidth.GetPixels();
    // At 50 percent of an 800 pixel viewport, 400 is wanted. Three columns with a spacing of 2 and
    // a border of 1 add an overhead of 10, so the table gets 410, or 300 if that is all the room,
    // or 350 if the columns' minimum with the overhead comes to that.
    if (sWidth.GetPercent() > 0)
        nWanted = int64_t{psViewport->GetExtent().cx} * sWidth.GetPercent() / 100;
    if (nWanted == 0)
        nWanted = sColumnList.GetMaximumTotal();
    return std::max(std::min(SaturatingAdd(nWanted, GetOverhead()), nAvailableWidth),
                    SaturatingAdd(sColumnList.GetMinimumTotal(), GetOverhead()));
}

/// The width that spacing and border take.
int64_t Table::GetOverhead() const {
    const auto nGaps = static_cast<int64_t>(sGrid.GetNumberOfColumns()) + 1;
    return nGaps * nCellSpacing + 2 * int64_t{nBorder};
}

std::vector<int32_t> Table::ComputeRowHeights() const {
    std::vector<int32_t> anHeights(sGrid.GetNumberOfRows());
    for (size_t nRow = 0; nRow < anHeights.size(); ++nRow) {
        int64_t nTallest = 0;
        for (size_t nColumn = 0; nColumn < sGrid.GetRowLength(nRow); ++nColumn) {
            const TableGrid::Placement* psPlacement = sGrid.GetAt(nRow, nColumn);
            if (!psPlacement)
                nTallest = std::max(nTallest, 2 * int64_t{nCellPadding});
            else if (!psPlacement->psCell->IsSpanning())
                nTallest = std::max<int64_t>(nTallest, psPlacement->psCell->GetContentHeight());
        }
        anHeights[nRow] = Saturate<int32_t>(nTallest);
    }
    // Spanning cells come after the plain ones, and each sees the heights that the spans before it
    // have raised, so it adds just what is still missing.
    for (const TableGrid::Placement& sPlacement : sGrid.GetPlacements()) {
        if (sPlacement.psCell->IsSpanning())
            HeightenUnderSpan(sPlacement, anHeights);
    }
    return anHeights;
}

/// What a spanning cell lacks is divided evenly among its rows.
void Table::HeightenUnderSpan(const TableGrid::Placement& sPlacement,
                              std::vector<int32_t>& anHeights) const {
    const auto anCovered = std::span(anHeights).subspan(sPlacement.nRow, sPlacement.nRowSpan);
    const int64_t nRoom = std::accumulate(anCovered.begin(), anCovered.end(),
                                          int64_t{sPlacement.nRowSpan - 1} * nCellSpacing);
    // Rows of 20 and 30 with a spacing of 2 offer 52 pixels. Contents of 61 lack 9, so both rows
    // grow by 9 / 2 + 1 = 5, to 62 in all. The extra pixel covers what the division drops.
    const int64_t nLack = sPlacement.psCell->GetContentHeight() - nRoom;
    if (nLack <= 0)
        return;
    for (int32_t& nHeight : anCovered)
        nHeight = SaturatingAdd(nHeight, nLack / sPlacement.nRowSpan + 1);
}

void Table::PlaceCells() {
    // The placements are in the order in which the rows yield their cells, so one iterator keeps
    // step. apsRows is left empty, so another Layout would build its grid without these cells.
    auto sPlacement = sGrid.GetPlacements().begin();
    for (const auto& psRow : std::exchange(apsRows, {})) {
        for (ArtPtr<TableCell>& psCell : psRow->TakeCells()) {
            psCell->StretchTo(sRows.GetLength(sPlacement->nRow, sPlacement->nRowSpan));
            AddItem(std::move(psCell),
                    {sColumns.GetStart(sPlacement->nColumn), sRows.GetStart(sPlacement->nRow)});
            ++sPlacement;
        }
    }
    Compact();
}
