#pragma once

#include "ArticleBase/Layout/Tables/TableCell.h"

#include <utility>

/// The cells of one row, on their way from the converter to their table. It is never drawn.
class TableRow final : public DisplayableItem {
public:
    /// Without a vertical alignment the cells' content is centred.
    TableRow(Align _eAlignment, VAlign _eVerticalAlignment)
        : eAlignment(_eAlignment),
          eVerticalAlignment(_eVerticalAlignment == VAlign::NONE ? VAlign::MIDDLE
                                                                 : _eVerticalAlignment) {}

    /// The cell takes the row's alignments where it has none.
    void AddCell(ArtPtr<TableCell> psCell) {
        psCell->InheritAlignments(eAlignment, eVerticalAlignment);
        apsCells.push_back(std::move(psCell));
    }
    [[nodiscard]] size_t GetNumberOfCells() const { return apsCells.size(); }
    [[nodiscard]] const ArtPointerVector<TableCell>& GetCells() const { return apsCells; }
    [[nodiscard]] ArtPointerVector<TableCell> TakeCells() { return std::exchange(apsCells, {}); }

    void Display(const _POINT& /*sAt*/) override {}
    [[nodiscard]] ItemSize GetSize() const override { return {}; }
    [[nodiscard]] ItemCategory GetCategory() const override { return ItemCategory::TABLE; }
    [[nodiscard]] Align GetAlignment() const override { return eAlignment; }

private:
    Align eAlignment;
    VAlign eVerticalAlignment;
    ArtPointerVector<TableCell> apsCells;
};
