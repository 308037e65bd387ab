// How an article is cut into sections, and how its root cell is made, painted and destroyed.

#include "ArticleBase/Convert/HTMLConverter.h"
#include "ArticleBase/Display/TOCFormat.h"
#include "ArticleBase/Document/ArticleCell.h"
#include "ArticleBase/Document/ArticleStyle.h"
#include "ArticleBase/Document/HTMLArticle.h"
#include "ArticleBase/Markup/HTMLParser.h"
#include "ArticleBase/Style/StyleSheet.h"
#include "HostLibs/WindowUtils/ZHourGlass.h"
#include "Platform/Assert.h"

#include <algorithm>
#include <utility>

namespace {

// The first capacities of the converters' text buffers.
constexpr uint32_t OUTLINE_BUFFER_SIZE = 4000;
constexpr uint32_t SECTION_BUFFER_SIZE = 10000;
// The source of an article opened by id is as large as the whole database file.
constexpr uint32_t MAX_PRELOAD_BUFFER_SIZE = 256 * 1024;

/// Makes the first outline tag the parser's next item.
bool SeekToOutline(HTMLParser& sParser) {
    sParser.SetNextItemIndex(0);
    while (const std::optional<TextOrTag> sItem = sParser.GetNextItem()) {
        if (!sItem->IsRawText() && sItem->psTag->GetKind() == AvTag::TXROUTLINE) {
            // GetNextItem has already gone past the tag, and the converter has to read it again.
            sParser.GiveBackItem();
            return true;
        }
    }
    return false;
}

// Passes over everything converted before the first table of contents. The result is null when the
// markup ends without one.
ArtPtr<TOCFormat> ConvertOutline(HTMLConverter& sConverter) {
    while (ConvertedItem sItem = sConverter.GetNext()) {
        if (sItem.psFormat && sItem.psFormat->GetKind() == FormatKind::TOC)
            return StaticCast<TOCFormat>(std::move(sItem.psFormat));
    }
    return nullptr;
}

} // namespace

// The parser is made on first use, and not before there is a style sheet, which supplies the
// character table. The outline, the sections and the anchor searches share this one parser, so
// whoever reads from it must seek to a starting point first.
HTMLParser* HTMLArticle::GetParser() {
    if (psParser || !psStyleSheet)
        return psParser.get();

    psParser = sSource.CreateParser(*psStyleSheet->GetNamedCharTable());
    if (!psParser)
        return nullptr;

    const bool bOpensAtTop = sPending.sAnchor.empty() && !sPending.nStartOffset;
    // Look-ahead starts switched off only for the first paint of an article that opens at its top
    // without preloading. Paint switches it on once that view has been drawn.
    psParser->SetLookAhead(sSettings.bPreload || !bOpensAtTop || !bFirstPaint);
    if (!sQuery.empty())
        psParser->SetQuery(sQuery);
    return psParser.get();
}

const TOCFormat* HTMLArticle::GetOutline() {
    // Only an outline that was found is kept. Without one, each call searches the markup again and
    // leaves the parser moved.
    if (!psOutline && GetViewport() && GetParser() && SeekToOutline(*psParser)) {
        HTMLConverter sConverter(*this, psParser, OUTLINE_BUFFER_SIZE);
        psOutline = ConvertOutline(sConverter);
    }
    return psOutline.get();
}

void HTMLArticle::BuildSectionList() {
    // Entries without an anchor are passed over, as there would be nothing to seek to. When this
    // adds a section, GetOutline has also made the parser, which the check of the first anchor
    // relies on.
    if (!sSettings.bPreload && GetOutline()) {
        for (const TOCFormat::TOCEntry& sEntry : psOutline->GetEntries()) {
            if (!sEntry.GetAnchor().empty())
                sSectionList.Add(sEntry.GetAnchor());
        }
    }

    // An outline that leads nowhere must not hide the text.
    if (sSectionList.GetCount() == 0 || !psParser->SeekToAnchor(sSectionList[0].sName)) {
        sSectionList.Clear();
        sSectionList.Add("");
    }

    // The map turns article positions into sections, which is needed only where the vertical bar
    // counts such positions.
    if (IsLowMemMode() && GetParser())
        sSectionMap = SectionMap(sSectionList, *psParser);
}

AvCell* HTMLArticle::GetSectionCell(int32_t nIndex) {
    if (!sSectionList.Holds(nIndex))
        return nullptr;

    // This reference points into the list's storage, so no section may be added or cleared while
    // the cell is being made. A failed load leaves it null, and the next call tries again.
    ArtPtr<AvCell>& psSectionCell = sSectionList[nIndex].psSectionCell;
    if (!psSectionCell)
        psSectionCell = LoadSectionCell(nIndex);
    return psSectionCell.get();
}

ArtPtr<AvCell> HTMLArticle::LoadSectionCell(int32_t nIndex) {
    if (!GetParser() || !sSectionList.SeekToSection(nIndex, *psParser))
        return nullptr;

    // A preloaded source of 40,000 gets a buffer of that size, and one of 5,000,000 gets 262,144.
    const uint32_t nBufferSize =
        sSettings.bPreload
            ? std::min(Saturate<uint32_t>(psParser->GetSourceSize()), MAX_PRELOAD_BUFFER_SIZE)
            : SECTION_BUFFER_SIZE;
    // The seek above has set where this converter starts reading. Its stop anchor, style and
    // highlights must be set before BeginLayout takes it over.
    auto psConverter = ArtNew<HTMLConverter>(*this, psParser, nBufferSize);
    psConverter->SetStopAnchor(sSectionList.GetStopAnchor(nIndex));
    if (bCaption)
        psConverter->SetStyle(CAPTION_STYLE);
    const HiliteRangeList* psRanges = GetUserHiliteRanges(sSectionList[nIndex].sName);
    if (psRanges)
        psConverter->SetUserHiliteList(*psRanges);

    const uint32_t nWidth = GetViewSize().cx;
    auto psSectionCell = ArtNew<AvCell>(GetViewport());
    if (psRanges)
        psSectionCell->SetShownUserHilites(*psRanges);
    psSectionCell->SetMargins(LoadMargins(*psStyleSheet, bCaption, *GetViewport(), nWidth));
    psSectionCell->BeginLayout(std::move(psConverter), nWidth, nIndex == 0, psLinkGroups);
    return psSectionCell;
}

void HTMLArticle::CreateRootCell(int32_t nStartSection) {
    ART_ASSERT(psScreenViewport && !psCell);

    // The reader may have chosen another size in another window.
    const ArticleFontSize sStoredSize = ArticleFontSize::ReadFontSizeSetting();
    // Cells laid out at the old size can't be used again. The section list depends only on the
    // markup and is kept.
    if (std::exchange(sFontSize, sStoredSize) != sStoredSize)
        FreeSectionCells();
    // The scale has to be in place before any section is laid out for this root cell.
    psScreenViewport->SetScale(sFontSize.GetFontMultiplier());

    if (sSectionList.GetCount() == 0)
        BuildSectionList();
    psCell = ArtNew<ArticleCell>(*this, sSectionList, nStartSection);
    if (!IsPrinting() && !IsLowMemMode())
        psScreenViewport->QueueItem(psCell.get(), true);
}

// Highlights are stored while the words that hold them still exist. DropRootCell skips this step.
void HTMLArticle::DestroyRootCell() {
    StoreUserHilites();
    DropRootCell();
}

void HTMLArticle::DropRootCell() {
    // Set even when there is no root cell, so that KeepPlace leaves a pending place alone until
    // the next paint.
    bFirstPaint = true;
    if (!psCell)
        return;
    // A picture that leaves the queue here joins it again when it is next drawn.
    psCell->GetViewport()->ClearQueues();
    // The root cell was queued as a bare pointer, so the queues must be emptied before it is
    // freed.
    psCell.reset();
    sScroll = {};
    if (!IsPrinting()) {
        SetScrollRange(0, VERTICAL);
        SetScrollRange(0, HORIZONTAL);
    }
}

// The section cells survive, so those already laid out are used again, unless CreateRootCell finds
// a new font size. The view starts at the top of the given section.
void HTMLArticle::RestartRootCell(int32_t nStartSection) {
    // The marks of a selection live in the sections' lines, and would outlast it.
    EndSelection();
    DestroyRootCell();
    CreateRootCell(nStartSection);
    InvalidateView();
}

void HTMLArticle::DiscardLayout() {
    DestroyRootCell();
    FreeSectionCells();
}

void HTMLArticle::DropLayout() {
    DropRootCell();
    FreeSectionCells();
}

// Nothing is written to the highlight store here. AddUserHilite has stored its highlights before
// this can happen, and the next Paint builds a new root cell.
void HTMLArticle::RecoverFromFailedCall() {
    if (IsPrinting())
        return;
    DropLayout();
    InvalidateView();
}

void HTMLArticle::FreeSectionCells() {
    ForgetLastHit();
    sSectionList.FreeCells();
}

void HTMLArticle::LoadViewAt(int32_t lY) {
    // Loads as far as the bottom of a view placed at lY. The lower limit of 1 asks for some
    // content even when the view has no height.
    psCell->LoadCellsUpTo(std::max(SaturatingAdd(lY, GetViewSize().cy), 1));
}

bool HTMLArticle::IsLoaded() const {
    return psCell && psCell->IsLoaded();
}

// Not the opposite of IsLoaded: without a root cell both are false.
bool HTMLArticle::IsLoading() const {
    return psCell && !psCell->IsLoaded();
}

bool HTMLArticle::IdleLoadStep() {
    return psScreenViewport && !IsPrinting() && psScreenViewport->ProcessQueuedItem();
}

void HTMLArticle::Paint(const RECTANGLE& sUpdateRect) {
    if (!psScreenViewport || IsPrinting())
        return;

    bInPaint = true;
    std::optional<ZHourGlass> sHourGlass;
    if (bFirstPaint)
        sHourGlass.emplace();

    if (!psCell) {
        CreateRootCell();
        // Going to the anchor may replace the root cell, so psCell has to be read afresh
        // afterwards.
        if (!sPending.sAnchor.empty())
            GoToAnchor(sPending.sAnchor);
    }
    // Loading can move the view, so it comes before the position is read for drawing.
    psCell->LoadCellsUpTo(sUpdateRect.MovedBy(sScroll.sPos).bottom);
    // With the view scrolled to 500, an update of rows 0 to 300 draws document rows 500 to 800,
    // shifted up by 500.
    psCell->DisplayClipped(-sScroll.sPos, sUpdateRect.MovedBy(sScroll.sPos));

    if (psParser)
        psParser->SetLookAhead(true);
    // Only the anchor is used up by painting. A start offset that hasn't been reached stays
    // pending.
    sPending.sAnchor.clear();
    bFirstPaint = false;
    bInPaint = false;
}

void HTMLArticle::InvalidateDocRect(const RECTANGLE& sRect) const {
    const RECTANGLE sView({}, GetViewSize());
    const RECTANGLE sInView = sRect.MovedBy(-sScroll.sPos);
    if (sInView.Intersects(sView))
        GetViewport()->InvalidateRect(sInView.ClippedTo(sView));
}
