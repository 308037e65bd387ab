#include "ArticleBase/Layout/Tables/TableCellBuilder.h"

#include "ArticleBase/Display/DisplayableItem.h"
#include "ArticleBase/Display/FormatItems.h"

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

void TableCellBuilder::MeasureItem(const DisplayableItem& sItem) {
    const uint32_t nWidth = sItem.GetWidth();
    nLineWidth = SaturatingAdd(nLineWidth, nWidth);

    // The item at which a line may break still belongs to the run that it ends.
    nRunWidth = SaturatingAdd(nRunWidth, nWidth);
    nMinimumWidth = std::max(nMinimumWidth, nRunWidth);
    if (sItem.IsBreakOpportunity())
        nRunWidth = 0;
}

void TableCellBuilder::MeasureFormat(const FormatItem& sFormat) {
    if (EndsLine(sFormat, bHeadingBreak))
        nRunWidth = 0;
    if (sFormat.GetKind() == FormatKind::HEADING_START)
        bHeadingBreak = static_cast<const HeadingStartFormat&>(sFormat).HasBreak();
}
