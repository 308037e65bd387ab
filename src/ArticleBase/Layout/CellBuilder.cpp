#include "ArticleBase/Layout/CellBuilder.h"

#include "ArticleBase/Display/Title.h"
#include "ArticleBase/Layout/AvCell.h"
#include "ArticleBase/Layout/NormalStyle.h"

#include <algorithm>
#include <utility>

namespace {

/// With no more pixels than these left on a line, words are taken one by one.
constexpr int64_t TOO_NARROW_FOR_LONG_STRING = 20;

Pen MakePen(const AvCell& sCell) {
    const CellMargins& sMargins = sCell.GetMargins();
    const Room sTextArea{std::max(sMargins.nLeft, 0),
                         SaturatingSubtract(sCell.GetWidth(), sMargins.nRight)};
    Viewport& sViewport = *sCell.GetViewport();
    AvStyle* psStyle = FindNormalStyle(sViewport);
    const int32_t nCharWidth = psStyle ? sViewport.GetStyleAverageCharWidth(*psStyle) : 0;
    const int32_t nLineHeight = psStyle ? sViewport.GetStyleLineHeight(*psStyle) : 0;
    return {sTextArea, std::max(sMargins.nTop, 0), Saturate<uint32_t>(nCharWidth),
            Saturate<uint32_t>(nLineHeight)};
}

/// Holds across the moment at which the tick count wraps around.
bool HasPassed(uint32_t nDeadline, Viewport& sViewport) {
    return nDeadline != 0 && static_cast<int32_t>(sViewport.GetTickCount() - nDeadline) >= 0;
}

int64_t GetAlignmentShift(Align eAlignment, int64_t nSpareWidth) {
    if (eAlignment == Align::CENTER)
        return nSpareWidth / 2;
    return eAlignment == Align::RIGHT ? nSpareWidth : 0;
}

} // namespace

CellBuilder::CellBuilder(AvCell& _sCell, ConverterBase& _sConverter, Align _eAlignment)
    : sCell(_sCell), sConverter(_sConverter), sLayoutText(_sConverter, *_sCell.GetViewport()),
      sPen(MakePen(_sCell)), sIndents(_sCell.GetMargins(), *_sCell.GetViewport()),
      eAlignment(_eAlignment), psInjectedLinks(_sConverter.GetInjectedLinks()) {
    sCell.SetContentHeight(sPen.GetPosition().Y);
    sConverter.SetWidth(sPen.GetLineWidth());
}

void CellBuilder::AdoptConverter(ArtPtr<ConverterBase> psConverter) {
    psOwnedConverter = std::move(psConverter);
}

void CellBuilder::SetLinkOptions(bool bWithStartLinks, const LinkGroupInfo* psGroups) {
    bInjectStartLinks = bWithStartLinks;
    psLinkGroups = psGroups;
}

bool CellBuilder::Build(int32_t nYLimit, const std::string* psStopLabel, uint32_t nDeadline) {
    const auto GetHeight = [this] { return int64_t{sCell.GetContentHeight()}; };
    if (nYLimit != 0 && GetHeight() > nYLimit)
        return true;

    bStopReached = false;
    if (psStopLabel)
        sStopLabel = *psStopLabel;
    while (PlaceNext()) {
        if ((nYLimit != 0 && GetHeight() >= nYLimit) || bStopReached ||
            HasPassed(nDeadline, *sCell.GetViewport()))
            break;
    }
    if (!sConverter.IsDone())
        return true;
    Finish();
    return false;
}

bool CellBuilder::PlaceNext() {
    if (!IsLineEmpty()) {
        const int64_t nRoom = GetRemainingWidth() - nSavedWidth;
        if (nRoom > TOO_NARROW_FOR_LONG_STRING) {
            if (auto psWords = sConverter.GetLongString(static_cast<uint32_t>(nRoom))) {
                AddInlineItem(BindPendingLabels(std::move(psWords)));
                return true;
            }
        }
    }

    ConvertedItem sNext = sConverter.GetNext();
    if (!sNext)
        return false;
    if (sNext.psItem)
        AddItem(std::move(sNext.psItem));
    else
        ApplyFormat(*sNext.psFormat);
    return true;
}

void CellBuilder::Finish() {
    EndLine();
    InjectStartLinks();
    const int32_t nBottomMargin = std::max(sCell.GetMargins().nBottom, 0);
    sCell.SetContentHeight(SaturatingAdd(sCell.GetContentHeight(), nBottomMargin));
}

// An item that has no place in the flow, such as a row outside any table, is dropped, and leaves
// the pending labels to the next one.
void CellBuilder::AddItem(ArtPtr<DisplayableItem> psItem) {
    switch (psItem->GetCategory()) {
    case ItemCategory::STRING:
    case ItemCategory::COMPLEX:
        AddInlineItem(BindPendingLabels(std::move(psItem)));
        break;
    case ItemCategory::GRAPHIC:
        if (psItem->GetType() == ItemType::IMAGE)
            PlaceImage(BindPendingLabels(std::move(psItem)));
        else if (psItem->GetType() == ItemType::HORIZONTAL_RULE)
            PlaceRule(BindPendingLabels(std::move(psItem)));
        break;
    case ItemCategory::TABLE:
        if (psItem->GetType() == ItemType::TABLE)
            PlaceTable(BindPendingLabels(std::move(psItem)));
        break;
    case ItemCategory::TITLE:
        sCell.SetTitle(static_cast<const Title&>(*psItem).GetText());
        break;
    case ItemCategory::NONE:
    case ItemCategory::LINE:
        break;
    }
}

CellBuilder::LabelledItem CellBuilder::BindPendingLabels(ArtPtr<DisplayableItem> psItem) {
    if (sPendingLabels.IsEmpty() || psItem->IsWhiteSpace())
        return {std::move(psItem), {}};
    return {std::move(psItem), sPendingLabels.Bind()};
}

// A break opportunity goes where the run that it closes goes, so a line may end with it.
void CellBuilder::AddInlineItem(LabelledItem&& sItem) {
    if (!psLine)
        NewLine();

    const uint32_t nWidth = sItem.psItem->GetWidth();
    // Only a float can take room from the rows that a taller line adds, so only beside one is a
    // line's height worth asking for. An item too wide for the room has to move in any case.
    if (sPen.IsBesideFloats()) {
        if (const uint32_t nHeight = sItem.psItem->GetHeight(); nHeight > sPen.GetCheckedHeight())
            sPen.KeepLineClear(Saturate<uint32_t>(psLine->GetCurrentWidth() + nSavedWidth),
                               nHeight);
    }
    if (nSavedWidth + nWidth > GetRemainingWidth()) {
        if (!psLine->IsEmpty()) {
            SaveItem(std::move(sItem), nWidth);
            WrapLine();
            return;
        }
        sPen.KeepLineClear(Saturate<uint32_t>(nSavedWidth + nWidth), sPen.GetCheckedHeight());
    }

    if (sItem.psItem->IsBreakOpportunity()) {
        FlushSavedRun();
        AddToLine(std::move(sItem));
    } else {
        SaveItem(std::move(sItem), nWidth);
    }
}

void CellBuilder::SaveItem(LabelledItem&& sItem, uint32_t nWidth) {
    asSavedRun.push_back(std::move(sItem));
    nSavedWidth += nWidth;
}

void CellBuilder::FlushSavedRun() {
    for (LabelledItem& sItem : asSavedRun)
        AddToLine(std::move(sItem));
    asSavedRun.clear();
    nSavedWidth = 0;
}

void CellBuilder::AddToLine(LabelledItem&& sItem) {
    const bool bSpace = sItem.psItem->IsWhiteSpace();
    if (bSpace && psLine->IsEmpty()) {
        if (!sCell.GetLines().empty())
            sCell.GetLines().back()->SetEndsWord();
        return;
    }
    if (bSpace && bLastWasSpace)
        return;

    if (!bSpace && !sPendingLabels.IsEmpty())
        PlaceLabelsAtPen(sItem);
    bLastWasSpace = bSpace;
    psLine->AddItem(std::move(sItem.psItem));
}

/// Goes on in a new line, with the saved run.
void CellBuilder::WrapLine() {
    CloseLine();
    psLine = ArtNew<TextLine>(sCell.GetViewport());
    if (sPen.IsBesideFloats()) {
        uint32_t nHeight = std::max(sPen.GetCheckedHeight(), GetMarkerHeight());
        for (const LabelledItem& sItem : asSavedRun)
            nHeight = std::max(nHeight, sItem.psItem->GetHeight());
        sPen.KeepLineClear(Saturate<uint32_t>(nSavedWidth), nHeight);
    }
    FlushSavedRun();
}

void CellBuilder::NewLine() {
    EndLine();
    psLine = ArtNew<TextLine>(sCell.GetViewport());
}

/// Ends the line because the markup says so.
void CellBuilder::EndLine() {
    FlushSavedRun();
    if (psLine)
        psLine->SetEndsWord();
    CloseLine();
}

void CellBuilder::CloseLine() {
    uint32_t nHeight = 0;
    if (psLine)
        sPen.SetParagraphStart(false);
    if (!IsLineEmpty()) {
        psLine->FinishLine();
        nHeight = psLine->GetHeight();
        // Only now is it known how tall the line is, and so which floats it could meet.
        if (sPen.IsBesideFloats())
            sPen.KeepLineClear(Saturate<uint32_t>(psLine->GetCurrentWidth()),
                               std::max(nHeight, GetMarkerHeight()));
        if (sMarker.psBullet)
            PlaceListMarker();
        _POINT sAt = sPen.GetPosition();
        sAt.X = SaturatingAdd(sAt.X, GetAlignmentShift(eAlignment, GetRemainingWidth()));
        sCell.AddLine(std::move(psLine), sAt);
    } else if (sMarker.psBullet) {
        // An item whose first line holds no text has a line of its own for its marker.
        nHeight = GetMarkerHeight();
        if (sPen.IsBesideFloats())
            sPen.KeepLineClear(GetMarkerReach(), nHeight);
        PlaceListMarker();
    }
    psLine = nullptr;
    bLastWasSpace = false;
    sPen.AdvanceLine(nHeight);
    PlaceLineStartLabels();
    PlacePendingFloats();
}

uint32_t CellBuilder::GetMarkerHeight() const {
    return sMarker.psBullet ? sMarker.psBullet->GetHeight() : 0;
}

/// How far the marker reaches into the line, at least a pixel: it hangs to the left of the text,
/// and only a wide number reaches past its start.
uint32_t CellBuilder::GetMarkerReach() const {
    const int64_t nReach = int64_t{sMarker.psBullet->GetWidth()} - sMarker.nOffset;
    return Saturate<uint32_t>(std::max<int64_t>(nReach, 1));
}

void CellBuilder::PlaceListMarker() {
    _POINT sAt = sPen.GetPosition();
    sAt.X = std::max(SaturatingSubtract(int64_t{sAt.X} - nMarkerLead, sMarker.nOffset), 0);
    sCell.AddItem(std::move(sMarker.psBullet), sAt);
    nMarkerLead = 0;
}

/// A marker wider than the room that its list leaves it, or one outside any list, would reach
/// into its item's text: the first line starts after it instead. A marker that fits moves nothing.
void CellBuilder::LeadPastMarker() {
    nMarkerLead = Saturate<uint32_t>(sMarker.GetLead(sPen.GetPosition().X));
    if (nMarkerLead > 0)
        sPen.IndentLine(nMarkerLead);
}

int64_t CellBuilder::GetRemainingWidth() const {
    return std::max<int64_t>(sPen.GetLineWidth() - psLine->GetCurrentWidth(), 0);
}
