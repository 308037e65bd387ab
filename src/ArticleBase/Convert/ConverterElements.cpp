// The elements whose content HTMLConverter reads with a nested converter.

#include "ArticleBase/Convert/HTMLConverter.h"

#include "ArticleBase/Convert/TableBuilders.h"
#include "ArticleBase/Display/Title.h"
#include "ArticleBase/Markup/TableTags.h"

/// Null for a script, and for a start tag that is ignored.
ArtPtr<DisplayableItem> HTMLConverter::ConvertElement(const AvTag& sStartTag) {
    if (nNestingDepth >= MAX_NESTING_DEPTH)
        return nullptr;
    // Outside a table nothing would end a row or a cell.
    const bool bInTable = IsInside(AvTag::TABLE) || IsInside(AvTag::TR);

    switch (sStartTag.GetKind()) {
    case AvTag::TABLE:
        return BuildTableFromTag(sStartTag.As<TableTag>(), *this, nTableWidth, psViewport);
    case AvTag::TR:
        return bInTable ? BuildTableRowFromTag(sStartTag.As<TableRowTag>(), *this) : nullptr;
    case AvTag::TD:
        return bInTable ? BuildTableCellFromTag(sStartTag.As<TableDataTag>(), *this, psViewport)
                        : nullptr;
    case AvTag::TXRREF:
        return ConvertReference(sStartTag);
    case AvTag::TITLE:
        return ConvertTitle(sStartTag);
    default:
        SkipScript(sStartTag);
        return nullptr;
    }
}

ArtPtr<DisplayableItem> HTMLConverter::ConvertReference(const AvTag& sStartTag) {
    HTMLConverter sContent(*this, sStartTag);
    return BuildLinkTable(sContent, nTableWidth, sLook.GetLeading(), psViewport);
}

ArtPtr<DisplayableItem> HTMLConverter::ConvertTitle(const AvTag& sStartTag) {
    HTMLConverter sContent(*this, sStartTag);
    std::string sText;
    while (const ConvertedItem sNext = sContent.GetNext()) {
        if (sNext.psItem && sNext.psItem->GetCategory() == ItemCategory::STRING)
            static_cast<const StringItem&>(*sNext.psItem).AppendText(sText);
    }
    return ArtNew<Title>(sLook.GetColorlessInfo(sLook.GetFontID()), psViewport, std::move(sText));
}

/// The script is converted although nothing of it is shown: stored highlights count its characters.
void HTMLConverter::SkipScript(const AvTag& sStartTag) {
    HTMLConverter sContent(*this, sStartTag);
    while (sContent.GetNext()) {
    }
}
