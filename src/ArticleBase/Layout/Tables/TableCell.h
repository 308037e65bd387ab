#pragma once

#include "ArticleBase/Layout/DeferredCell.h"
#include "ArticleBase/Layout/Tables/TableCellBuilder.h"

/// A cell of a table. It is measured while its content arrives, and laid out with the table.
class TableCell : public DeferredCell {
public:
    /// A header without an alignment is centred.
    TableCell(Viewport* _psViewport, bool _bHeader, TableWidth _sWidth, Align _eAlignment,
              VAlign _eVerticalAlignment);

    /// What the markup asks for, at least 1. The table may grant less.
    [[nodiscard]] virtual uint32_t GetRowSpan() const { return 1; }
    [[nodiscard]] virtual uint32_t GetColSpan() const { return 1; }
    [[nodiscard]] bool IsSpanning() const { return GetRowSpan() > 1 || GetColSpan() > 1; }

    /// The margin on all four sides of the content. A cell without one gets its table's.
    void SetCellPadding(int32_t nPadding);
    [[nodiscard]] int32_t GetCellPadding() const;

    void SetAlignment(Align eNewAlignment) final;
    /// Takes the row's alignments where the cell has none.
    void InheritAlignments(Align eOfRow, VAlign eVerticalOfRow);
    [[nodiscard]] const TableCellBuilder& GetMeasures() const { return sMeasures; }

    /// Gives the laid-out cell its final height, and centres the content in it if it asks for that.
    void StretchTo(uint32_t nHeight);
    /// Selects or unselects the cell with all its words.
    void SetSelected(bool bSelect);

    void AddFormatItem(ArtPtr<FormatItem> psFormat) final;
    void AddDisplayItem(ArtPtr<DisplayableItem> psItem) final;
    [[nodiscard]] bool NeedsClipRect() const final { return true; }
    void DisplayClipped(const _POINT& sAt, const RECTANGLE& sClip) final;
    void Erase(const _POINT& sAt) final;
    [[nodiscard]] ItemCategory GetCategory() const final { return ItemCategory::TABLE; }
    [[nodiscard]] Align GetAlignment() const final { return eAlignment; }

private:
    TableCellBuilder sMeasures;
    Align eAlignment = Align::NONE;
    VAlign eVerticalAlignment;
    bool bWasSelected = false; ///< When it was last drawn.
};

/// A cell that covers several rows or columns.
class SpanningTableCell final : public TableCell {
public:
    /// A cell that spans rows belongs to none of them, and so does not take a row's alignment.
    SpanningTableCell(Viewport* _psViewport, bool _bHeader, TableWidth _sWidth, uint32_t _nRowSpan,
                      uint32_t _nColSpan, Align _eAlignment, VAlign _eVerticalAlignment);

    [[nodiscard]] uint32_t GetRowSpan() const override { return nRowSpan; }
    [[nodiscard]] uint32_t GetColSpan() const override { return nColSpan; }

private:
    uint32_t nRowSpan;
    uint32_t nColSpan;
};
