// Low-memory mode: the root cell holds only the sections around the view, and the vertical bar
// counts article positions in place of pixels.

#include "ArticleBase/Document/ArticleCell.h"
#include "ArticleBase/Document/HTMLArticle.h"
#include "ArticleBase/Foundation/ArtAllocator.h"
#include "ArticleBase/Markup/HTMLParser.h"
#include "HostLibs/WindowUtils/ZHourGlass.h"

#include <algorithm>

int32_t HTMLArticle::GetTotalSize() {
    // The markup is longer than its text, so the last part of this range all means the end.
    const int32_t lSourceSize = GetParser() ? psParser->GetSourceSize() : 0;
    return lSourceSize != 0 ? lSourceSize : sSectionMap.GetTotalSize();
}

int32_t HTMLArticle::GetLoadedTop(int32_t lY) const {
    if (!IsLowMemMode() || !psCell || psCell->GetContentHeight() == 0)
        return 0;

    const int32_t lStart = sSectionMap.GetStart(psCell->GetFirstLoaded());
    const int32_t lEnd = sSectionMap.GetStart(psCell->GetLastLoaded() + 1);
    const double fRatio = std::min(static_cast<double>(lY) / psCell->GetContentHeight(), 1.0);
    return SaturatingAdd(lStart, Saturate<int32_t>((lEnd - lStart) * fRatio));
}

void HTMLArticle::ScrollToArticlePosition(int32_t lPosition) {
    const auto sPlace = sSectionMap.Locate(static_cast<uint32_t>(lPosition));
    if (!sPlace || !EnsureSectionLoaded(sPlace->nSection))
        return;

    sScroll.sPos.Y = LimitToEnd(psCell->GetYInSection(sPlace->nSection, sPlace->fFraction));
    UpdateExtents(true);
    InvalidateView();
    ReloadAroundPosition();
}

bool HTMLArticle::EnsureSectionLoaded(int32_t nSection) {
    if (!psCell->HoldsSection(nSection) && GetSectionCell(nSection)) {
        RestartRootCell(nSection);
        LoadViewAt(0);
    }
    return psCell->HoldsSection(nSection);
}

void HTMLArticle::ReloadAroundPosition() {
    if (!IsLowMemMode() || !GetArtAllocator().IsLowMemory() || DefersSectionDiscard())
        return;

    // On the border between two sections the upper one is kept.
    const auto sSection = psCell->FindSectionAt(sScroll.sPos.Y - 1);
    if (!sSection)
        return;

    const ZHourGlass sHourGlass;
    const _POINT sPos = sScroll.sPos - _POINT{0, sSection->lTop};
    DiscardLayout();
    CreateRootCell(sSection->nIndex);
    sScroll.sPos = sPos;
    LoadViewAt(sPos.Y);
    psScreenViewport->Invalidate(true);
}
