// How the scroll limits and the scroll bars follow the sizes of the content and of the view.

#include "ArticleBase/Document/ArticleCell.h"
#include "ArticleBase/Document/HTMLArticle.h"

#include <algorithm>

void HTMLArticle::OnViewportSize() {
    if (!psScreenViewport)
        return;

    // The old extent must be read before UpdateExtent replaces it, as the comparison below decides
    // between a new layout and new limits.
    const ItemSize sOld = psScreenViewport->GetStoredExtent();
    psScreenViewport->UpdateExtent();
    const ItemSize sNew = psScreenViewport->GetStoredExtent();
    if (bRemovingScrollBar || IsPrinting())
        return;

    // A new width changes where lines break, so the layout has to go; the place is noted first,
    // while that layout still exists. A new height alone only moves the scroll limits.
    if (sNew.cx != sOld.cx) {
        KeepPlace();
        DiscardLayout();
    } else if (psCell && sNew.cy != sOld.cy) {
        UpdateExtents(true);
        InvalidateView();
    }
}

void HTMLArticle::UpdateExtents(bool bForce) {
    if (!psCell)
        return;
    psCell->SetHeight(psCell->GetContentHeight());
    if (IsPrinting())
        return;

    // A changed view height leaves the content height as it was, so OnViewportSize has to force
    // this update.
    if (bForce || psCell->GetContentHeight() != sScroll.sContent.cy)
        UpdateVerticalExtent();
    if (psCell->GetContentWidth() != sScroll.sContent.cx)
        UpdateHorizontalExtent();
    // Tried on each update for as long as it is set, since the text it points to may only now have
    // been moved in.
    if (sPending.nStartOffset)
        GoToOffset(*sPending.nStartOffset);
    ShowOrHideVerticalBar();

    // The cursor stops being busy, and other text may have come to lie under it.
    if (_POINT sMouse; psCell->IsLoaded() && GetCursorPoint(sMouse))
        UpdateCursor(sMouse);
}

void HTMLArticle::UpdateVerticalExtent() {
    const uint32_t nContent = sScroll.sContent.cy = psCell->GetContentHeight();
    const uint32_t nView = GetViewSize().cy;
    const int32_t lOverflow = GetOverflow(nContent, nView);
    // The limit only grows here, because MakeRoomFor may have raised it beyond what the loaded
    // content needs.
    sScroll.sMax.Y = std::max(sScroll.sMax.Y, lOverflow);

    // A range never shrinks under the thumb.
    if (IsLowMemMode()) {
        SetScrollRange(GetTotalSize(), VERTICAL);
    } else if (UsesScrollPage()) {
        if (GetScrollRange(VERTICAL) <= Saturate<int32_t>(nContent))
            SetScrollRange(Saturate<int32_t>(nContent), VERTICAL);
        SetScrollPage(Saturate<int32_t>(nView), VERTICAL);
    } else if (GetScrollRange(VERTICAL) < lOverflow) {
        SetScrollRange(lOverflow, VERTICAL);
    }

    // Sections put above a short last one leave the view beyond the limit.
    MakeRoomFor(sScroll.sPos.Y);
    SetScrollPos(sScroll.sPos.Y, VERTICAL);
}

void HTMLArticle::UpdateHorizontalExtent() {
    const uint32_t nContent = sScroll.sContent.cx = psCell->GetContentWidth();
    const uint32_t nView = GetViewSize().cx;
    // Unlike the vertical limit, this one can shrink, so the position has to be pulled back within
    // it.
    sScroll.sMax.X = GetOverflow(nContent, nView);
    sScroll.sPos.X = std::min(sScroll.sPos.X, sScroll.sMax.X);

    if (sScroll.sMax.X > 0) {
        ShowScrollBar(HORIZONTAL);
        SetScrollRange(UsesScrollPage() ? Saturate<int32_t>(nContent) : sScroll.sMax.X, HORIZONTAL);
        SetScrollPage(Saturate<int32_t>(nView), HORIZONTAL);
        SetScrollPos(sScroll.sPos.X, HORIZONTAL);
    } else if (IsScrollBarShown(HORIZONTAL)) {
        HideScrollBar(HORIZONTAL);
    }
}

void HTMLArticle::ShowOrHideVerticalBar() {
    const bool bFits = psCell->GetContentHeight() <= GetViewSize().cy;
    const bool bShown = IsScrollBarShown(VERTICAL);
    if (!bFits && !bShown) {
        // A bar that is missing is shown at once, but one no longer needed goes only when the
        // article is loaded, since sections still to come may need it again. The position returns
        // to 0 because everything then fits.
        ShowScrollBar(VERTICAL);
    } else if (bFits && bShown && psCell->IsLoaded()) {
        sScroll.sPos.Y = 0;
        HideScrollBar(VERTICAL);
    }
}

void HTMLArticle::ResetScrollBars() {
    // Most articles need the vertical bar, and adding it later would mean a second layout.
    ShowScrollBar(VERTICAL);
    HideScrollBar(HORIZONTAL);
}

void HTMLArticle::MakeRoomFor(int32_t lY) {
    if (IsLowMemMode() || lY <= sScroll.sMax.Y)
        return;
    sScroll.sMax.Y = lY;
    // Lets the view stand at lY even if the loaded content ends higher up. For lY 900 and a view
    // 400 high, the limit becomes 900 and the range 1300.
    SetScrollRange(SaturatingAdd(lY, GetViewSize().cy), VERTICAL);
}

void HTMLArticle::OffsetY(int32_t lDelta) {
    // Changes only the number. The bar follows in the UpdateExtents call that comes after a
    // section is moved in.
    sScroll.sPos.Y = SaturatingAdd(sScroll.sPos.Y, lDelta);
}

bool HTMLArticle::IsAtBottom() const {
    // In this mode MakeRoomFor does not raise the limit, so the position is compared with the
    // content itself. Sections above may still be missing; only the last one has to be in.
    if (IsLowMemMode())
        return psCell && psCell->IsLastCellLoaded() && IsBottomVisible();
    return IsLoaded() && sScroll.sPos.Y >= sScroll.sMax.Y;
}

bool HTMLArticle::IsBottomVisible() const {
    return psCell && sScroll.sPos.Y >= GetOverflow(psCell->GetContentHeight(), GetViewSize().cy);
}
