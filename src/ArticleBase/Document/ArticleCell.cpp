/*
 * Grows one article out of the cells of its sections. GetNeighbour or ChooseNeighbour picks a
 * section that borders on the loaded range, and MoveIn builds it to the end and merges its labels,
 * items and lines into this cell. Loading on demand, loading everything and idle work all go
 * through MoveIn, so the range from nFirstLoaded to nLastLoaded has no gaps. The tops of sections
 * are not stored; lookups walk from the first loaded section and add up heights.
 */
#include "ArticleBase/Document/ArticleCell.h"

#include "ArticleBase/Document/HTMLArticle.h"
#include "ArticleBase/Layout/HiliteStore.h"
#include "ArticleBase/Layout/TextLine.h"
#include "HostLibs/WindowUtils/ZHourGlass.h"

#include <algorithm>
#include <ostream>
#include <utility>

namespace {

int32_t GetContentBottom(const AvCell& sCell) {
    return Saturate<int32_t>(sCell.GetContentHeight());
}

} // namespace

ArticleCell::ArticleCell(HTMLArticle& _sArticle, const ArticleSectionList& _sSections,
                         int32_t _nStartIndex)
    : AvCell(_sArticle.GetViewport(), false), sArticle(_sArticle), sSections(_sSections),
      nStartIndex(_nStartIndex) {}

void ArticleCell::LoadCellsUpTo(int32_t lY) {
    if (lY == 0) {
        LoadAllCells();
        return;
    }
    if (GetContentBottom(*this) >= lY)
        return;

    // Grows downwards only. An empty section cannot stall the loop, because each pass moves on to
    // the next index.
    while (GetContentBottom(*this) <= lY) {
        const std::optional<Neighbour> sNext = GetNeighbour(Side::BELOW);
        if (!sNext)
            break;
        MoveIn(*sNext);
    }
    // MoveIn leaves the extents alone, so one update here covers all the sections added above.
    sArticle.UpdateExtents(false);
}

void ArticleCell::LoadAllCells() {
    while (!bLoaded) {
        // ChooseNeighbour tries both sides, so false means that neither has a section to give.
        // FinishLoading must then set bLoaded, or the loop would never end when a section at
        // either end cannot be made.
        if (!LoadNeighbour(ChooseNeighbour())) {
            FinishLoading();
            sArticle.UpdateExtents(false);
        }
    }
}

bool ArticleCell::LoadNextCell() {
    return LoadNeighbour(GetNeighbour(Side::BELOW));
}

bool ArticleCell::LoadPreviousCell() {
    return LoadNeighbour(GetNeighbour(Side::ABOVE));
}

bool ArticleCell::BuildMore(int32_t nYLimit, const std::string* /*psStopLabel*/,
                            uint32_t /*nDeadline*/) {
    // The deadline is ignored: the sections that are needed are built whole, and a limit of 0
    // loads the entire article.
    LoadCellsUpTo(nYLimit);
    return true;
}

bool ArticleCell::DoIdleWork(bool& bMore) {
    // Holds the state on entry. The step that finishes the loading still reports more work, and
    // the next call reports none.
    bMore = !bLoaded;
    if (bLoaded)
        return false;

    // A paint may have completed the idle section and moved it in since the last step.
    if (!sIdleSection || HoldsSection(sIdleSection->nIndex))
        sIdleSection = ChooseNeighbour();
    if (!sIdleSection) {
        FinishLoading();
        sArticle.UpdateExtents(false);
        return false;
    }

    AvCell& sSection = *sIdleSection->psSection;
    bool bSectionHasMore = true;
    const bool bWorked = sSection.DoIdleWork(bSectionHasMore);
    // Emptying sIdleSection makes the next step choose a new neighbour. The side chosen earlier
    // still fits, because the range grows by one index at a time and so cannot pass this section
    // without taking it in.
    if (sSection.IsLoaded())
        LoadNeighbour(std::exchange(sIdleSection, std::nullopt));
    return bWorked;
}

std::optional<ArticleCell::Neighbour> ArticleCell::GetNeighbour(Side eSide) {
    int32_t nIndex = nStartIndex;
    // With sections 3 to 5 loaded, BELOW gives 6 and ABOVE gives 2. With none loaded, both sides
    // give the start section.
    if (HasSections())
        nIndex = eSide == Side::BELOW ? nLastLoaded + 1 : nFirstLoaded - 1;

    if (AvCell* psSection = sArticle.GetSectionCell(nIndex))
        return Neighbour{psSection, nIndex, eSide};
    if (eSide == Side::BELOW)
        bEndReached = true;
    return std::nullopt;
}

std::optional<ArticleCell::Neighbour> ArticleCell::ChooseNeighbour() {
    // The side flips on every call, whether or not it has a section. From start section 3 the
    // order is 3, 2, 4, 1, 5; once one side runs out, the other serves every call.
    const bool bAppend = std::exchange(bAppendNext, !bAppendNext);
    if (const auto sNeighbour = GetNeighbour(bAppend ? Side::BELOW : Side::ABOVE))
        return sNeighbour;
    return GetNeighbour(bAppend ? Side::ABOVE : Side::BELOW);
}

bool ArticleCell::LoadNeighbour(const std::optional<Neighbour>& sNeighbour) {
    if (!sNeighbour)
        return false;
    MoveIn(*sNeighbour);
    sArticle.UpdateExtents(false);
    return true;
}

void ArticleCell::MoveIn(const Neighbour& sNeighbour) {
    const ZHourGlass sHourGlass;
    AvCell& sSection = *sNeighbour.psSection;
    // The section must be complete before the merge, which uses its height to place labels and to
    // shift the content below it.
    sSection.BuildAll();
    SetWidth(sSection.GetWidth());

    if (!HasSections()) {
        nFirstLoaded = nLastLoaded = sNeighbour.nIndex;
        AppendCell(sSection);
    } else if (sNeighbour.eSide == Side::BELOW) {
        nLastLoaded = sNeighbour.nIndex;
        AppendCell(sSection);
    } else {
        nFirstLoaded = sNeighbour.nIndex;
        PrependCell(sSection);
    }

    // Covers the case where both ends of the list are in. If a section cannot be made,
    // LoadAllCells or DoIdleWork finishes instead, on finding no neighbour.
    if (nFirstLoaded == 0 && nLastLoaded == sSections.GetCount() - 1)
        FinishLoading();
}

void ArticleCell::AppendCell(const AvCell& sSection) {
    // The labels go first: they need the content height from before the section is added, which is
    // where the section will start.
    EditLabels().AddAll(sSection.GetLabels(), GetContentBottom(*this));
    AppendContainer(sSection);
    sLines.Append(sSection.GetLines());
}

void ArticleCell::PrependCell(const AvCell& sSection) {
    const int32_t lHeight = GetContentBottom(sSection);
    // The old labels must move before the new ones come in at 0, or the new ones would be shifted
    // too.
    EditLabels().MoveDown(lHeight);
    EditLabels().AddAll(sSection.GetLabels(), 0);
    PrependContainer(sSection);
    sLines.Prepend(sSection.GetLines());

    lPrependedHeight = SaturatingAdd(lPrependedHeight, lHeight);
    // Scrolls by the height added above, so that the same text stays in view: with 300 added, a
    // position of 120 becomes 420.
    sArticle.OffsetY(lHeight);
}

void ArticleCell::FinishLoading() {
    bLoaded = true;
    EditLabels().Sort();
}

bool ArticleCell::HoldsSection(int32_t nIndex) const {
    // Without HasSections, index -1 would count as held while both ends are NONE. This test also
    // stops the loops that start from nFirstLoaded when nothing is loaded.
    return HasSections() && nFirstLoaded <= nIndex && nIndex <= nLastLoaded;
}

bool ArticleCell::IsLastCellLoaded() const {
    // Can be true while sections above are still to come, so it says less than bLoaded.
    return HasSections() && (bEndReached || nLastLoaded == sSections.GetCount() - 1);
}

AvCell& ArticleCell::GetLoadedSection(int32_t nIndex) const {
    return *sSections[nIndex].psSectionCell;
}

ArticleCell::PlacedSection ArticleCell::GetSectionAfter(PlacedSection sPlaced) const {
    const uint32_t nHeight = GetLoadedSection(sPlaced.nIndex).GetContentHeight();
    return {sPlaced.nIndex + 1, SaturatingAdd(sPlaced.lTop, nHeight)};
}

std::optional<ArticleCell::PlacedSection> ArticleCell::FindSectionAt(int32_t lY) const {
    for (PlacedSection sPlaced{nFirstLoaded}; HoldsSection(sPlaced.nIndex);) {
        const PlacedSection sNext = GetSectionAfter(sPlaced);
        // A y on a border belongs to the lower section: if the first is 300 high, 299 finds it and
        // 300 the next. A negative y finds the first.
        if (lY < sNext.lTop)
            return sPlaced;
        sPlaced = sNext;
    }
    return std::nullopt;
}

int32_t ArticleCell::GetYInSection(int32_t nIndex, double fFraction) const {
    PlacedSection sPlaced{nFirstLoaded};
    // Needs a loaded nIndex, since the walk does not check for the end. If the first section is
    // 300 high and the second 200, half way down the second is 400.
    while (sPlaced.nIndex < nIndex)
        sPlaced = GetSectionAfter(sPlaced);
    const uint32_t nHeight = GetLoadedSection(nIndex).GetContentHeight();
    return SaturatingAdd(sPlaced.lTop, Saturate<int32_t>(nHeight * fFraction));
}

std::optional<int32_t> ArticleCell::FindTextOffset(uint32_t nOffset) const {
    for (int32_t nIndex = nFirstLoaded; HoldsSection(nIndex); ++nIndex) {
        if (const TextLine* psLine = GetLoadedSection(nIndex).FindLineWithTextOffset(nOffset))
            return GetLineRect(*psLine).top;
    }
    return std::nullopt;
}

std::optional<FindResult> ArticleCell::FindText(const std::string& sText, int32_t nY, bool bSelect,
                                                const _POINT& sOrigin, bool bWholeWords) {
    EndDrag(sOrigin);
    const std::optional<PlacedSection> sFirst = FindSectionAt(nY);
    if (!sFirst)
        return std::nullopt;

    for (auto sPlaced = *sFirst; HoldsSection(sPlaced.nIndex); sPlaced = GetSectionAfter(sPlaced)) {
        AvCell& sSection = GetLoadedSection(sPlaced.nIndex);
        // Each section searches in its own coordinates. For nY 950, a section at 800 starts from
        // 150 and one at 1300 from 0; a hit at 40 in the latter is returned as 1340.
        const int32_t lLocalY = std::max(SaturatingSubtract(nY, sPlaced.lTop), 0);
        const _POINT sLocalOrigin = sOrigin - _POINT{0, sPlaced.lTop};
        if (auto sHit = sSection.FindText(sText, lLocalY, bSelect, sLocalOrigin, bWholeWords)) {
            TakeOverSelection(sSection);
            sHit->nY = SaturatingAdd(sHit->nY, sPlaced.lTop);
            return sHit;
        }
    }
    return std::nullopt;
}

void ArticleCell::SetTitle(const std::string& sNewTitle) {
    sTitle = sNewTitle;
    sArticle.NotifyTitle();
}

void ArticleCell::StoreUserHilites(HiliteStore& sStore) {
    for (int32_t nIndex = nFirstLoaded; HoldsSection(nIndex); ++nIndex) {
        AvCell& sSection = GetLoadedSection(nIndex);
        if (!sSection.HasChangedUserHilites())
            continue;
        sStore.SetCurrentSection(sSections[nIndex].sName);
        sStore.ClearCurrentList();
        sSection.StoreUserHilites(sStore);
        sStore.CommitCurrentList();
    }
}

void ArticleCell::OnUserHilitesStored() {
    for (int32_t nIndex = nFirstLoaded; HoldsSection(nIndex); ++nIndex)
        GetLoadedSection(nIndex).OnUserHilitesStored();
}

void ArticleCell::InvalidateItem(DisplayableItem& sItem, const RECTANGLE& sRect) {
    // sRect is relative to the item, so it is moved by the item's place in the article. An item
    // that is not found here is ignored.
    if (const auto sEntry = FindItem(sItem))
        sArticle.InvalidateDocRect(sRect.MovedBy(sEntry->GetDisplayPoint()));
}

void ArticleCell::DumpLines(std::ostream& sOut) const {
    sOut << "Lines in article: " << sLines.size() << '\n';
}
