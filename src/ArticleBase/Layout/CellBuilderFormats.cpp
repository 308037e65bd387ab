// What the formats between the items do to the layout.

#include "ArticleBase/Display/Viewport.h"
#include "ArticleBase/Foundation/Saturate.h"
#include "ArticleBase/Layout/AvCell.h"
#include "ArticleBase/Layout/CellBuilder.h"
#include "ArticleBase/Style/StyleSheet.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int64_t DEFAULT_BODY_INDENT_IN_CHARS = 8;

} // namespace

void CellBuilder::ApplyFormat(const FormatItem& sFormat) {
    switch (sFormat.GetKind()) {
    case FormatKind::LINE_BREAK:
        EndLine();
        StartParagraph(Align::NONE);
        break;
    case FormatKind::PARAGRAPH_BREAK:
        AddParagraphGap();
        StartParagraph(static_cast<const ParagraphBreakFormat&>(sFormat).GetAlignment());
        break;
    case FormatKind::ALIGN:
        NewLine();
        eAlignment = static_cast<const AlignFormat&>(sFormat).GetAlignment();
        break;
    case FormatKind::INDENT_BODY:
        ApplyIndentBody(static_cast<const IndentBodyFormat&>(sFormat));
        break;
    case FormatKind::HEADING_START:
        AddParagraphGap();
        NewLine();
        eAlignment = Align::LEFT;
        bHeadingBreak = static_cast<const HeadingStartFormat&>(sFormat).HasBreak();
        break;
    case FormatKind::HEADING_END:
        EndHeading();
        break;
    case FormatKind::BLOCKQUOTE_START:
        MoveQuoteMargin(sIndents.OpenQuote(*sCell.GetViewport()));
        break;
    case FormatKind::BLOCKQUOTE_END: {
        const int32_t nIndent = sIndents.CloseQuote(*sCell.GetViewport());
        MoveQuoteMargin(sPen.GetLeftMargin() >= nIndent ? -nIndent : 0);
        break;
    }
    case FormatKind::POSITION_LABEL: {
        const auto& sLabel = static_cast<const PositionLabelFormat&>(sFormat);
        sPendingLabels.Add(sLabel.GetName(), sLabel.BindsToNextLine());
        break;
    }
    case FormatKind::UNORDERED_LIST:
        ApplyUnorderedList(static_cast<const UnorderedListFormat&>(sFormat));
        break;
    case FormatKind::ORDERED_LIST:
        ApplyOrderedList(static_cast<const OrderedListFormat&>(sFormat));
        break;
    case FormatKind::LIST_ITEM:
        AddListMarker(static_cast<const ListItemFormat&>(sFormat));
        break;
    case FormatKind::TOC:
        break;
    }
}

/// Opens a line without body indent. Align::NONE keeps the alignment.
void CellBuilder::StartParagraph(Align eNewAlignment) {
    sPen.SetParagraphStart(true);
    if (eNewAlignment != Align::NONE)
        eAlignment = eNewAlignment;
    NewLine();
}

/// Ends the line and adds a blank one.
void CellBuilder::AddParagraphGap() {
    EndLine();
    psLine = ArtNew<TextLine>(sCell.GetViewport());
    psLine->AppendUngroupedItem(sLayoutText.MakeBlankSpace());
    psLine->SetParagraphBreak();
    CloseLine();
}

void CellBuilder::ApplyIndentBody(const IndentBodyFormat& sFormat) {
    const bool bInScreenPixels = sFormat.IsStart() && sFormat.GetAmount() != 0;
    sIndents.SetOutdent(bInScreenPixels ? std::optional(sFormat.GetAmount()) : std::nullopt);
    if (!sFormat.IsStart()) {
        sPen.SetBodyIndent(std::nullopt);
    } else if (bInScreenPixels) {
        SetScreenOutdent();
    } else {
        const StyleSheet& sSheet = *sCell.GetViewport()->GetStyleSheet();
        const int nOption = sSheet.GetIntOptionValue("IndentBodyIndentWidthChars", 0);
        const int64_t nChars = nOption != 0 ? nOption : DEFAULT_BODY_INDENT_IN_CHARS;
        sPen.SetBodyIndent(Saturate<uint32_t>(nChars * sPen.GetAverageCharWidth()));
    }
}

void CellBuilder::EndHeading() {
    if (bHeadingBreak) {
        AddParagraphGap();
        StartParagraph(Align::NONE);
    }
    eAlignment = Align::LEFT;
}

void CellBuilder::MoveQuoteMargin(int32_t nDistance) {
    sPen.MoveLeftMargin(nDistance);
    SetScreenOutdent();
    AddParagraphGap();
    eAlignment = Align::LEFT;
}

/// Its length on the surface depends on how far the quotes reach.
void CellBuilder::SetScreenOutdent() {
    if (const std::optional<uint32_t> nOutdent = sIndents.GetOutdent(*sCell.GetViewport()))
        sPen.SetBodyIndent(nOutdent);
}

void CellBuilder::ApplyUnorderedList(const UnorderedListFormat& sFormat) {
    sPen.MoveListMargin(sList.Apply(sFormat, sLayoutText));
    if (sFormat.IsEnd())
        EndLine();
}

void CellBuilder::ApplyOrderedList(const OrderedListFormat& sFormat) {
    sPen.MoveListMargin(sList.Apply(sFormat, sLayoutText));
    if (sFormat.IsEnd()) {
        EndLine();
        sPen.SetParagraphStart(true);
    }
}

// The marker is no part of the line: it hangs in the margin that its list has added, which the
// line keeps from a left float's edge as well. It waits for the line to close, so as to stand
// beside it wherever that goes.
void CellBuilder::AddListMarker(const ListItemFormat& sFormat) {
    NewLine();
    sMarker = sList.MakeMarker(sFormat, sLayoutText);
}
