#pragma once

#include "ArticleBase/Foundation/ArtAlloc.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class TableCell;
class TableRow;

/// Which cell stands at each position of a table. A spanning cell stands at all that it covers; the
/// gaps and the ends of short rows hold empty cells, which exist only as positions.
///
/// The grid's size is capped in proportion to the number of rows and cells, whatever their spans.
/// At the cap spans are cut and short rows stay short, but every cell has its place.
class TableGrid {
public:
    /// A cell and the positions that it was granted.
    struct Placement {
        TableCell* psCell = nullptr;
        uint32_t nRow = 0;
        uint32_t nColumn = 0;
        uint32_t nRowSpan = 1;
        uint32_t nColSpan = 1;
    };

    TableGrid() = default;
    explicit TableGrid(const ArtPointerVector<TableRow>& _apsRows);

    [[nodiscard]] size_t GetNumberOfRows() const { return asRows.size(); }
    [[nodiscard]] size_t GetNumberOfColumns() const { return nNumberOfColumns; }
    [[nodiscard]] size_t GetRowLength(size_t nRow) const { return asRows[nRow].size(); }

    /// In the order of the markup.
    [[nodiscard]] std::span<const Placement> GetPlacements() const { return asPlacements; }
    /// Null for an empty cell.
    [[nodiscard]] const Placement* GetAt(size_t nRow, size_t nColumn) const {
        const uint32_t nIndex = asRows[nRow][nColumn];
        return nIndex == EMPTY ? nullptr : &asPlacements[nIndex];
    }

private:
    static constexpr uint32_t EMPTY = UINT32_MAX;

    void PlaceRow(const TableRow& sRow, uint32_t nRow, size_t& nRoom);
    void CutSpans(Placement& sPlacement, size_t nRoom) const;
    size_t Occupy(const Placement& sPlacement);
    [[nodiscard]] bool IsTaken(size_t nRow, size_t nColumn) const;

    std::vector<Placement> asPlacements;
    /// For each position, an index into asPlacements.
    std::vector<std::vector<uint32_t>> asRows;
    size_t nNumberOfColumns = 0;
};
