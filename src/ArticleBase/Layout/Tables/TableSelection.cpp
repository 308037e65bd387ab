/*
 * A drag over the table selects whole cells, which can then be copied as text with tabs and line
 * breaks. The drag's two end points are the source of it all: each move derives the selected cells
 * from them afresh and redraws the table. Copying needs the drag to be still in place, because
 * ending it also clears the selection.
 */
#include "ArticleBase/Layout/Tables/Table.h"

#include "ArticleBase/Display/Viewport.h"
#include "ArticleBase/Layout/FinishCopy.h"

#include <algorithm>
#include <limits>

namespace {

constexpr uint32_t COPY_SIZE_HINT = 20000;

} // namespace

bool Table::StartSelection(const _POINT& sAt, const _POINT& /*sPosition*/) {
    sDrag = Drag{sAt, sAt};
    return true;
}

bool Table::ExtendSelection(const _POINT& sAt, const _POINT& sPosition) {
    if (!sDrag)
        return false;
    sDrag->sCurrent = sAt;
    UpdateSelectedCells();
    RedrawVisiblePart(sPosition);
    return true;
}

void Table::EndSelection(const _POINT& sPosition) {
    // The drag has to go first: without one the dragged range is empty, and the update then
    // unselects all cells.
    sDrag.reset();
    UpdateSelectedCells();
    RedrawVisiblePart(sPosition);
}

bool Table::CopySelection(bool bWithCopyright, uint32_t nFormats) {
    if (apsSelectedCells.empty() || !psViewport->BeginCopy(nFormats, COPY_SIZE_HINT))
        return false;
    bool bCopied = true;
    // All rows are visited, not just the dragged ones, because a cell that spans down into the
    // drag is copied at the row where it starts.
    for (size_t nRow = 0; bCopied && nRow < sGrid.GetNumberOfRows(); ++nRow)
        bCopied = CopyRow(nRow);
    // FinishCopy stands first so that a copy once begun is also finished when a row has failed.
    return FinishCopy(*psViewport, bWithCopyright) && bCopied;
}

TableAxis::Indices Table::GetDraggedRows() const {
    if (!sDrag || sDrag->sAnchor == sDrag->sCurrent)
        return {};
    const auto [nTop, nBottom] = std::minmax(sDrag->sAnchor.Y, sDrag->sCurrent.Y);
    return sRows.FindMeeting(nTop, nBottom);
}

/// The drag runs like text: an end above the row lies before all its cells, one below it after all.
TableAxis::Indices Table::GetDraggedColumns(size_t nRow) const {
    if (!sDrag || !GetDraggedRows().Contains(nRow))
        return {};
    // For a drag from X 50 in row 0 to X 20 in row 2, row 0 is taken from 50 to its right end, row
    // 1 in full, and row 2 from its left end to 20.
    const auto GetPlaceInRow = [&](const _POINT& sPoint) {
        const int64_t nDepth = int64_t{sPoint.Y} - sRows.GetStart(nRow);
        if (nDepth < 0)
            return std::numeric_limits<int32_t>::min();
        return nDepth < sRows.GetLength(nRow) ? sPoint.X : std::numeric_limits<int32_t>::max();
    };
    // The braces make minmax return copies. Given the two temporaries directly, it would return
    // references that dangle.
    const auto [nLeft, nRight] =
        std::minmax({GetPlaceInRow(sDrag->sAnchor), GetPlaceInRow(sDrag->sCurrent)});
    // The pixel just right of a cell still counts as the cell's.
    return sColumns.FindMeeting(SaturatingSubtract(nLeft, 1), nRight);
}

void Table::UpdateSelectedCells() {
    std::vector<TableCell*> apsDragged;
    const TableAxis::Indices sDraggedRows = GetDraggedRows();
    for (size_t nRow = sDraggedRows.nFirst; nRow < sDraggedRows.nEnd; ++nRow) {
        const TableAxis::Indices sDragged = GetDraggedColumns(nRow);
        const size_t nEnd = std::min(sDragged.nEnd, sGrid.GetRowLength(nRow));
        for (size_t nColumn = sDragged.nFirst; nColumn < nEnd; ++nColumn) {
            if (const TableGrid::Placement* psPlacement = sGrid.GetAt(nRow, nColumn))
                apsDragged.push_back(psPlacement->psCell);
        }
    }
    // Sorted for the binary search below. A spanning cell can be listed several times, which does
    // no harm to the search or to selecting it.
    std::ranges::sort(apsDragged);

    for (TableCell* psCell : apsSelectedCells) {
        if (!std::ranges::binary_search(apsDragged, psCell))
            psCell->SetSelected(false);
    }
    for (TableCell* psCell : apsDragged)
        psCell->SetSelected(true);
    apsSelectedCells = std::move(apsDragged);
}

/// Null stands for an empty cell. A spanning cell counts once, at its first position.
std::vector<TableCell*> Table::GetCellsToCopy(size_t nRow) const {
    const TableAxis::Indices sDragged = GetDraggedColumns(nRow);
    std::vector<TableCell*> apsCells;
    for (size_t nColumn = 0; nColumn < sGrid.GetRowLength(nRow); ++nColumn) {
        const TableGrid::Placement* psPlacement = sGrid.GetAt(nRow, nColumn);
        if (!psPlacement) {
            // An empty position has no cell to hold a selected state, so the drag itself decides.
            if (sDragged.Contains(nColumn))
                apsCells.push_back(nullptr);
        } else if (psPlacement->nRow == nRow && psPlacement->nColumn == nColumn &&
                   psPlacement->psCell->IsSelected()) {
            apsCells.push_back(psPlacement->psCell);
        }
    }
    return apsCells;
}

bool Table::CopyRow(size_t nRow) {
    const std::vector<TableCell*> apsCells = GetCellsToCopy(nRow);
    for (TableCell* psCell : apsCells) {
        // The tab follows each entry, the last one too, and an empty cell adds nothing but its
        // tab.
        if ((psCell && !psCell->CopyWords()) || !psViewport->CopyTab())
            return false;
    }
    return apsCells.empty() || psViewport->CopyLineBreak();
}
