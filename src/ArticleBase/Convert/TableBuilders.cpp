/*
 * Builds tables from markup and the small table that sets an icon beside a link's text. For
 * markup, each level opens a nested converter on its start tag and pulls until that element
 * closes; tables keep only rows, rows keep only cells, and cells keep everything. The nested
 * converters share the parent's parser and text buffer, so once a builder returns, the parent
 * reads on behind the element. A table is laid out only after its last row has been added.
 */
#include "ArticleBase/Convert/TableBuilders.h"

#include "ArticleBase/Convert/HTMLConverter.h"
#include "ArticleBase/Display/IconImage.h"
#include "ArticleBase/Links/Reference.h"
#include "ArticleBase/Markup/TableTags.h"
#include "HostLibs/Settings/ZProf.h"

namespace {

constexpr int32_t DEFAULT_GAP = 5;
constexpr int32_t LINK_TABLE_PADDING = 4;

/// Markup cannot ask for a spacing or padding of 0.
int32_t GapOrDefault(int32_t nGap) {
    // A gap of 0 becomes 5, while 1 stays 1.
    return nGap != 0 ? nGap : DEFAULT_GAP;
}

template <class Tag>
TableWidth WidthOf(const Tag& sTag) {
    return {sTag.GetWidth(), sTag.IsWidthPercent()};
}

/// The next item of that class, with all before it dropped; null at the end of the content.
template <class Part>
ArtPtr<Part> GetNextPart(ConverterBase& sContent) {
    // A format has no psItem, so the cast gives null and the format is skipped like any other item
    // of the wrong class. Stray text between two rows is not shown either, but its characters have
    // already been appended to the text buffer and still count in later offsets.
    while (ConvertedItem sNext = sContent.GetNext()) {
        if (dynamic_cast<Part*>(sNext.psItem.get()))
            return StaticCast<Part>(std::move(sNext.psItem));
    }
    return nullptr;
}

ArtPtr<TableCell> MakeCell(const TableDataTag& sTag, Viewport* psViewport) {
    // One span above 1 is enough: a cell over one row and two columns is a spanning cell, while
    // one by one gives the plain class.
    if (sTag.GetRowSpan() > 1 || sTag.GetColSpan() > 1) {
        return ArtNew<SpanningTableCell>(psViewport, sTag.IsHeader(), WidthOf(sTag),
                                         sTag.GetRowSpan(), sTag.GetColSpan(), sTag.GetAlignment(),
                                         sTag.GetVAlignment());
    }
    return ArtNew<TableCell>(psViewport, sTag.IsHeader(), WidthOf(sTag), sTag.GetAlignment(),
                             sTag.GetVAlignment());
}

// The link must not be empty, because its target is read at once to choose the icon;
// BuildLinkTable checks this before calling.
ArtPtr<IconImage> MakeLinkIcon(const LinkHandle& sLink, Viewport* psViewport) {
    const bool bLarge = ZProf().GetBool("Article", "UseLargeIconsForInjectedLinks", true);
    auto psIcon = ArtNew<IconImage>(sLink.Get()->GetLinkTargetString(), psViewport, bLarge);
    psIcon->SetLink(sLink);
    return psIcon;
}

} // namespace

ArtPtr<Table> BuildTableFromTag(const TableTag& sStartTag, HTMLConverter& sParent,
                                uint32_t nAvailableWidth, Viewport* psViewport) {
    HTMLConverter sContent(sParent, sStartTag);
    auto psTable = ArtNew<Table>(psViewport, sStartTag.GetAlignment(), WidthOf(sStartTag),
                                 sStartTag.GetBorder(), GapOrDefault(sStartTag.GetCellSpacing()),
                                 GapOrDefault(sStartTag.GetCellPadding()), nAvailableWidth);
    while (ArtPtr<TableRow> psRow = GetNextPart<TableRow>(sContent))
        psTable->AddRow(std::move(psRow));
    psTable->Layout();
    return psTable;
}

ArtPtr<TableRow> BuildTableRowFromTag(const TableRowTag& sStartTag, HTMLConverter& sParent) {
    HTMLConverter sContent(sParent, sStartTag);
    auto psRow = ArtNew<TableRow>(sStartTag.GetAlignment(), sStartTag.GetVAlignment());
    while (ArtPtr<TableCell> psCell = GetNextPart<TableCell>(sContent))
        psRow->AddCell(std::move(psCell));
    return psRow;
}

ArtPtr<TableCell> BuildTableCellFromTag(const TableDataTag& sStartTag, HTMLConverter& sParent,
                                        Viewport* psViewport) {
    HTMLConverter sContent(sParent, sStartTag);
    // Must come before the first pull, or the cell's first words would be made without bold. It
    // changes the cell's own converter, not the parent.
    if (sStartTag.IsHeader())
        sContent.SetBold();
    ArtPtr<TableCell> psCell = MakeCell(sStartTag, psViewport);
    while (ConvertedItem sNext = sContent.GetNext()) {
        // A result that is not empty holds either an item or a format, so without an item there
        // must be a format. Their order is kept as they are added.
        if (sNext.psItem)
            psCell->AddDisplayItem(std::move(sNext.psItem));
        else
            psCell->AddFormatItem(std::move(sNext.psFormat));
    }
    psCell->CompactEntries();
    return psCell;
}

// Reads the source to its end and gives one row of two cells, the icon first and the text second.
// Formats are dropped, so breaks and alignment in the source have no effect here.
ArtPtr<Table> BuildLinkTable(ConverterBase& sSource, uint32_t nAvailableWidth, int32_t nLeading,
                             Viewport* psViewport) {
    auto psTextCell = ArtNew<TableCell>(psViewport, false, TableWidth{}, Align::LEFT, VAlign::TOP);
    LinkHandle sFirstLink;
    while (ConvertedItem sNext = sSource.GetNext()) {
        if (!sNext.psItem)
            continue;
        // Asks each item in turn until one has a link, and must do so before the item is moved
        // into the cell.
        if (!sFirstLink)
            sFirstLink = sNext.psItem->GetLinkHandle();
        psTextCell->AddDisplayItem(std::move(sNext.psItem));
    }

    // The spacing of 0 is passed directly and not through GapOrDefault, which would make it 5.
    auto psTable = ArtNew<Table>(psViewport, Align::CENTER, TableWidth{}, 0, 0, LINK_TABLE_PADDING,
                                 nAvailableWidth);
    auto psIconCell =
        ArtNew<TableCell>(psViewport, false, TableWidth{}, Align::CENTER, VAlign::TOP);
    // The leading is added for the icon's cell alone: a table padding of 4 and a leading of 3 give
    // it 7, while the text cell is left as it is.
    psIconCell->SetCellPadding(psTable->GetCellPadding() + nLeading);
    // Without a link the cell stays empty, but it is still added, so the text remains in the
    // second column.
    if (sFirstLink)
        psIconCell->AddDisplayItem(MakeLinkIcon(sFirstLink, psViewport));

    auto psRow = ArtNew<TableRow>(Align::CENTER, VAlign::TOP);
    psRow->AddCell(std::move(psIconCell));
    psRow->AddCell(std::move(psTextCell));
    psTable->AddRow(std::move(psRow));
    psTable->Layout();
    return psTable;
}
