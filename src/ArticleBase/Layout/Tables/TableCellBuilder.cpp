#include "ArticleBase/Layout/Tables/TableCellBuilder.h"

#include "ArticleBase/Display/DisplayableItem.h"
#include "ArticleBase/Display/FormatItems.h"
#include "ArticleBase/Foundation/Saturate.h"
#include "ArticleBase/Layout/Indents.h"
#include "ArticleBase/Layout/LayoutText.h"
#include "ArticleBase/Layout/ParrotConverter.h"

#include <algorithm>

namespace {

/// Whether the cell's layout starts a new line at the format, as CellBuilder::ApplyFormat does. The
/// end of a heading starts one only when the heading asked for a break.
bool EndsLine(const FormatItem& sFormat, bool bHeadingBreak) {
    switch (sFormat.GetKind()) {
    case FormatKind::LINE_BREAK:
    case FormatKind::PARAGRAPH_BREAK:
    case FormatKind::ALIGN:
    case FormatKind::HEADING_START:
    case FormatKind::BLOCKQUOTE_START:
    case FormatKind::BLOCKQUOTE_END:
    case FormatKind::LIST_ITEM:
        return true;
    case FormatKind::HEADING_END:
        return bHeadingBreak;
    case FormatKind::ORDERED_LIST:
        return static_cast<const OrderedListFormat&>(sFormat).IsEnd();
    case FormatKind::UNORDERED_LIST:
        return static_cast<const UnorderedListFormat&>(sFormat).IsEnd();
    case FormatKind::INDENT_BODY:
    case FormatKind::TOC:
    case FormatKind::POSITION_LABEL:
        return false;
    }
    return false;
}

} // namespace

/// The indents that the cell's layout will keep, with markers made as its layout makes them: apart
/// from the section's text, in the look of the style "NORMAL".
class TableCellBuilder::Indenting {
public:
    explicit Indenting(Viewport& sSurface)
        : sNoConverter({}), sText(sNoConverter, sSurface), sIndents({}, sSurface) {}

    ParrotConverter sNoConverter;
    LayoutText sText;
    Indents sIndents;
};

TableCellBuilder::TableCellBuilder(TableWidth _sWidth)
    : sWidth(_sWidth), nMinimumWidth(_sWidth.GetPixels()) {}

TableCellBuilder::~TableCellBuilder() = default;

void TableCellBuilder::MeasureItem(const DisplayableItem& sItem) {
    const uint32_t nWidth = sItem.GetWidth();
    nLineWidth = SaturatingAdd(nLineWidth, nWidth);
    nLineItems = SaturatingAdd(nLineItems, nWidth);
    nWidestLine = std::max(nWidestLine, SaturatingAdd(nLineStart, nLineItems));

    // The item at which a line may break still belongs to the run that it ends.
    nRunWidth = SaturatingAdd(nRunWidth, nWidth);
    nMinimumWidth = std::max(nMinimumWidth, SaturatingAdd(nRunStart, nRunWidth));
    bRunHasText = bRunHasText || !sItem.IsWhiteSpace();
    if (sItem.IsBreakOpportunity()) {
        nRunWidth = 0;
        // Past the first text of a list item, a run may wrap to a line of its own.
        if (bRunHasText)
            nRunStart = nIndent;
        bRunHasText = false;
    }
}

void TableCellBuilder::MeasureFormat(const FormatItem& sFormat, Viewport& sSurface) {
    nLead = 0;
    UpdateIndent(sFormat, sSurface);
    if (EndsLine(sFormat, bHeadingBreak)) {
        nRunWidth = 0;
        nLineItems = 0;
        bRunHasText = false;
        nLineStart = SaturatingAdd(nIndent, nLead);
        nRunStart = nLineStart;
    } else {
        // The line in hand keeps its start, but a run that wraps takes the new one.
        nLineStart = std::max(nLineStart, nIndent);
        nRunStart = std::max(nRunStart, nIndent);
    }
    if (sFormat.GetKind() == FormatKind::HEADING_START)
        bHeadingBreak = static_cast<const HeadingStartFormat&>(sFormat).HasBreak();
}

void TableCellBuilder::UpdateIndent(const FormatItem& sFormat, Viewport& sSurface) {
    const FormatKind eKind = sFormat.GetKind();
    if (eKind != FormatKind::BLOCKQUOTE_START && eKind != FormatKind::BLOCKQUOTE_END &&
        eKind != FormatKind::ORDERED_LIST && eKind != FormatKind::UNORDERED_LIST &&
        eKind != FormatKind::LIST_ITEM)
        return;
    if (!psIndenting)
        psIndenting = ArtNew<Indenting>(sSurface);
    Indents& sIndents = psIndenting->sIndents;
    switch (eKind) {
    case FormatKind::BLOCKQUOTE_START:
        sIndents.OpenQuote();
        break;
    case FormatKind::BLOCKQUOTE_END:
        sIndents.CloseQuote();
        break;
    case FormatKind::ORDERED_LIST:
        sIndents.Apply(static_cast<const OrderedListFormat&>(sFormat), psIndenting->sText);
        break;
    case FormatKind::UNORDERED_LIST:
        sIndents.Apply(static_cast<const UnorderedListFormat&>(sFormat), psIndenting->sText);
        break;
    default: {
        const Indents::Marker sMarker =
            sIndents.MakeMarker(static_cast<const ListItemFormat&>(sFormat), psIndenting->sText);
        nLead = Saturate<int32_t>(sMarker.GetLead(nIndent));
        break;
    }
    }
    nIndent = sIndents.GetLeftMargin();
}
