#pragma once

#include "ArticleBase/Display/ItemContainer.h"
#include "ArticleBase/Layout/Tables/TableAxis.h"
#include "ArticleBase/Layout/Tables/TableGrid.h"
#include "ArticleBase/Layout/Tables/TableRow.h"
#include "ArticleBase/Layout/Tables/TableWidth.h"

#include <optional>
#include <vector>

class ColumnList;

/// A table as one display item. It is filled with rows, laid out once, and from then on is a
/// display list of its cells. A drag that starts on it selects whole cells, in reading order.
class Table final : public ItemContainer {
public:
    /// Border, spacing and padding are in screen pixels; a negative one counts as 0.
    Table(Viewport* _psViewport, Align _eAlignment, TableWidth _sWidth, int32_t _nBorder,
          int32_t _nCellSpacing, int32_t _nCellPadding, uint32_t _nAvailableWidth);

    /// In the viewport's pixels.
    [[nodiscard]] int32_t GetCellPadding() const { return nCellPadding; }

    void AddRow(ArtPtr<TableRow> psRow);
    /// Decides the columns' widths, lays out every cell and places it.
    void Layout();

    void Display(const _POINT& sAt) override;
    [[nodiscard]] bool NeedsClipRect() const override { return true; }
    void DisplayClipped(const _POINT& sAt, const RECTANGLE& sClip) override;
    [[nodiscard]] ItemSize GetSize() const override { return sSize; }
    [[nodiscard]] ItemType GetType() const override { return ItemType::TABLE; }
    [[nodiscard]] ItemCategory GetCategory() const override { return ItemCategory::TABLE; }
    [[nodiscard]] Align GetAlignment() const override { return eAlignment; }

    bool StartSelection(const _POINT& sAt, const _POINT& sPosition) override;
    bool ExtendSelection(const _POINT& sAt, const _POINT& sPosition) override;
    void EndSelection(const _POINT& sPosition) override;
    /// Writes a tab after each cell and a line break after each row. False when no cell is
    /// selected.
    bool CopySelection(bool bWithCopyright, uint32_t nFormats) override;

private:
    enum class Side { LEFT, RIGHT, TOP, BOTTOM };

    /// Where a drag began and where it is now.
    struct Drag {
        _POINT sAnchor;
        _POINT sCurrent;
    };

    // Layout
    [[nodiscard]] int32_t ComputePreferredWidth(const ColumnList& sColumnList) const;
    [[nodiscard]] int64_t GetOverhead() const;
    [[nodiscard]] std::vector<int32_t> ComputeRowHeights() const;
    void HeightenUnderSpan(const TableGrid::Placement& sPlacement,
                           std::vector<int32_t>& anHeights) const;
    void PlaceCells();

    // Drawing
    void DrawBorder(const _POINT& sAt, const RECTANGLE& sClip) const;
    void DrawBorderEdge(const _POINT& sAt, Side eSide) const;
    void DrawCellFrames(const _POINT& sAt, const RECTANGLE& sClip) const;
    void DrawCellFrame(const RECTANGLE& sCell) const;
    void RedrawVisiblePart(const _POINT& sPosition);

    // Selection
    [[nodiscard]] TableAxis::Indices GetDraggedRows() const;
    [[nodiscard]] TableAxis::Indices GetDraggedColumns(size_t nRow) const;
    void UpdateSelectedCells();
    [[nodiscard]] std::vector<TableCell*> GetCellsToCopy(size_t nRow) const;
    bool CopyRow(size_t nRow);

    Viewport* psViewport;
    Align eAlignment;
    TableWidth sWidth;
    int32_t nBorder;
    int32_t nCellSpacing;
    int32_t nCellPadding;
    int32_t nAvailableWidth;
    ItemSize sSize;

    /// Only until the layout, which hands their cells to the display list.
    ArtPointerVector<TableRow> apsRows;
    TableGrid sGrid;
    TableAxis sColumns;
    TableAxis sRows;

    std::optional<Drag> sDrag;
    /// In the order of their addresses.
    std::vector<TableCell*> apsSelectedCells;
};
