#include "ArticleBase/Layout/Tables/TableGrid.h"

#include "ArticleBase/Layout/Tables/TableRow.h"

#include <algorithm>

namespace {

/// The cap on the grid: so many positions for any table, and so many more for each row and cell.
constexpr size_t POSITIONS_PER_TABLE = 256;
constexpr size_t POSITIONS_PER_TAG = 32;

} // namespace

TableGrid::TableGrid(const ArtPointerVector<TableRow>& _apsRows) : asRows(_apsRows.size()) {
    size_t nNumberOfCells = 0;
    for (const auto& psRow : _apsRows)
        nNumberOfCells += psRow->GetNumberOfCells();
    asPlacements.reserve(nNumberOfCells);

    const size_t nCap = POSITIONS_PER_TABLE + POSITIONS_PER_TAG * (asRows.size() + nNumberOfCells);
    size_t nRoom = nCap;
    for (uint32_t nRow = 0; nRow < asRows.size(); ++nRow) {
        PlaceRow(*_apsRows[nRow], nRow, nRoom);
        nNumberOfColumns = std::max(nNumberOfColumns, GetRowLength(nRow));
    }

    if (uint64_t{asRows.size()} * nNumberOfColumns <= nCap) {
        for (std::vector<uint32_t>& anRow : asRows)
            anRow.resize(nNumberOfColumns, EMPTY);
    }
}

void TableGrid::PlaceRow(const TableRow& sRow, uint32_t nRow, size_t& nRoom) {
    asRows[nRow].reserve(sRow.GetNumberOfCells());
    uint32_t nColumn = 0;
    for (const auto& psCell : sRow.GetCells()) {
        while (IsTaken(nRow, nColumn))
            ++nColumn;
        Placement sPlacement{psCell.get(), nRow, nColumn, psCell->GetRowSpan(),
                             psCell->GetColSpan()};
        CutSpans(sPlacement, nRoom);
        nRoom -= std::min(nRoom, Occupy(sPlacement));
        nColumn += sPlacement.nColSpan;
    }
}

/// A span ends at a cell that reaches down from above, at the last row, and where the room ends.
void TableGrid::CutSpans(Placement& sPlacement, size_t nRoom) const {
    const size_t nMaxColSpan = std::min<size_t>(sPlacement.nColSpan, nRoom);
    uint32_t nColSpan = 1;
    while (nColSpan < nMaxColSpan && !IsTaken(sPlacement.nRow, sPlacement.nColumn + nColSpan))
        ++nColSpan;
    sPlacement.nColSpan = nColSpan;

    // At worst, each row below has to be filled from its start.
    const size_t nRowsWithRoom = std::max<size_t>(nRoom / (sPlacement.nColumn + nColSpan), 1);
    sPlacement.nRowSpan = static_cast<uint32_t>(
        std::min<size_t>({sPlacement.nRowSpan, asRows.size() - sPlacement.nRow, nRowsWithRoom}));
}

/// Answers the number of positions that this took, with the gaps that it left in front.
size_t TableGrid::Occupy(const Placement& sPlacement) {
    const auto nIndex = static_cast<uint32_t>(asPlacements.size());
    asPlacements.push_back(sPlacement);

    const size_t nEnd = sPlacement.nColumn + sPlacement.nColSpan;
    size_t nTaken = 0;
    for (auto& anRow : std::span(asRows).subspan(sPlacement.nRow, sPlacement.nRowSpan)) {
        nTaken += nEnd - std::min<size_t>(anRow.size(), sPlacement.nColumn);
        if (anRow.size() < nEnd)
            anRow.resize(nEnd, EMPTY);
        std::ranges::fill(std::span(anRow).subspan(sPlacement.nColumn, sPlacement.nColSpan),
                          nIndex);
    }
    return nTaken;
}

bool TableGrid::IsTaken(size_t nRow, size_t nColumn) const {
    return nColumn < GetRowLength(nRow) && asRows[nRow][nColumn] != EMPTY;
}
