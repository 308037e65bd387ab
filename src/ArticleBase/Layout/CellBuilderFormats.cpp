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
        ApplyQuote(true);
        break;
    case FormatKind::BLOCKQUOTE_END:
        ApplyQuote(false);
        break;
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
        UpdateIndents();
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

void CellBuilder::ApplyQuote(bool bStart) {
    if (bStart)
        sIndents.OpenQuote();
    else
        sIndents.CloseQuote();
    UpdateIndents();
    AddParagraphGap();
    eAlignment = Align::LEFT;
}

/// Hands the pen what the indents now make of the margin, and of an outdent given in pixels of the
/// screen, whose length on the surface depends on how far the indents reach.
void CellBuilder::UpdateIndents() {
    sPen.SetLeftMargin(sIndents.GetLeftMargin(), sIndents.GetListIndent());
    if (const std::optional<uint32_t> nOutdent = sIndents.GetOutdent())
        sPen.SetBodyIndent(nOutdent);
}

void CellBuilder::ApplyUnorderedList(const UnorderedListFormat& sFormat) {
    sIndents.Apply(sFormat, sLayoutText);
    UpdateIndents();
    if (sFormat.IsEnd())
        EndLine();
}

void CellBuilder::ApplyOrderedList(const OrderedListFormat& sFormat) {
    sIndents.Apply(sFormat, sLayoutText);
    UpdateIndents();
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
    sMarker = sIndents.MakeMarker(sFormat, sLayoutText);
    LeadPastMarker();
}
