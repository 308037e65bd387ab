// How the view moves: by lines, pixels and pages, and to a position.

#include "ArticleBase/Document/ArticleCell.h"
#include "ArticleBase/Document/HTMLArticle.h"

#include <algorithm>
#include <limits>

namespace {

constexpr uint32_t LINE_STEP = 10;
/// How much of the last page stays in view after a page step.
constexpr uint32_t PAGE_OVERLAP = 10;

bool IsHorizontal(ArtGlobal::Direction eDirection) {
    return eDirection == ArtGlobal::LEFT || eDirection == ArtGlobal::RIGHT;
}

uint32_t GetDistance(int32_t lFrom, int32_t lTo) {
    // The 64-bit step keeps the subtraction from overflowing, and the widest distance, 4294967295,
    // still fits the result.
    return static_cast<uint32_t>(int64_t{std::max(lFrom, lTo)} - std::min(lFrom, lTo));
}

} // namespace

bool HTMLArticle::CanScroll() const {
    return psCell && psCell->HasSections() && !IsPrinting();
}

bool HTMLArticle::SetScrollPos(int32_t lPos, bool bHorizontal) {
    // In low-memory mode the vertical range counts article positions while sPos.Y holds pixels, so
    // the range can't be used to check it.
    const bool bUnlimited = IsLowMemMode() && !bHorizontal;
    if (!bUnlimited && !sScroll.Allows(lPos, bHorizontal))
        return false;
    (bHorizontal ? sScroll.sPos.X : sScroll.sPos.Y) = lPos;
    return true;
}

void HTMLArticle::ScrollTo(int32_t lPosition, bool bHorizontal) {
    if (!CanScroll())
        return;

    const int32_t lLimited = sScroll.Limit(lPosition, bHorizontal);
    if (bHorizontal) {
        if (lLimited != sScroll.sPos.X && SetScrollPos(lLimited, HORIZONTAL))
            InvalidateView();
    } else if (IsLowMemMode()) {
        // This takes the position as given, because it is an article position and not a pixel. One
        // that the section map can't locate changes nothing.
        ScrollToArticlePosition(lPosition);
    } else {
        SetVerticalPosition(lLimited, true);
    }
}

void HTMLArticle::SetVerticalPosition(int32_t lY, bool bSmooth) {
    if (!CanScroll())
        return;

    // Without a vertical bar the view stays at the top, whatever position was asked for.
    lY = IsScrollBarShown(VERTICAL) ? std::max(lY, 0) : 0;
    // Has to come before the move, since SetScrollPos refuses a Y outside the range except in
    // low-memory mode.
    MakeRoomFor(lY);
    // In a view 400 high, going from 100 to 450 is stepped, but going to 600 is a jump with a full
    // redraw, as the two views share nothing.
    if (bSmooth && GetDistance(sScroll.sPos.Y, lY) < GetViewSize().cy)
        StepTo(lY, VERTICAL);
    else if (SetScrollPos(lY, VERTICAL))
        InvalidateView();
}

void HTMLArticle::TrackScroll(int32_t lPosition, bool bHorizontal) {
    if (!CanScroll() || IsLowMemMode())
        return;
    // MoveView does this too, but StepTo doesn't get that far when the position is unchanged.
    sPending.nStartOffset.reset();
    StepTo(sScroll.Limit(lPosition, bHorizontal), bHorizontal);
}

void HTMLArticle::LineScroll(ArtGlobal::Direction eDirection) {
    PixelScroll(eDirection, LINE_STEP);
}

void HTMLArticle::PixelScroll(ArtGlobal::Direction eDirection, uint32_t nPixels) {
    if (!CanScroll())
        return;
    StepScroll(eDirection, nPixels);
    ReloadAroundPosition();
}

void HTMLArticle::PageScroll(ArtGlobal::Direction eDirection) {
    if (!CanScroll())
        return;

    const ItemSize sView = GetViewSize();
    // A view 400 high moves by 390. One only 6 high is counted as 11 and moves by 1, so the
    // unsigned subtraction can't wrap round.
    const uint32_t nStep =
        IsHorizontal(eDirection) ? sView.cx : std::max(sView.cy, PAGE_OVERLAP + 1) - PAGE_OVERLAP;
    if (MoveView(eDirection, nStep) != 0)
        psScreenViewport->PageScroll(sScroll.sPos.X, sScroll.sPos.Y);
    // Left to the end, because it may rebuild the root cell and change the scroll position that
    // the steps above rely on.
    ReloadAroundPosition();
}

void HTMLArticle::StepTo(int32_t lPosition, bool bHorizontal) {
    const int32_t lFrom = sScroll.GetPos(bHorizontal);
    const uint32_t nDistance = GetDistance(lFrom, lPosition);
    if (lPosition > lFrom)
        StepScroll(bHorizontal ? ArtGlobal::RIGHT : ArtGlobal::DOWN, nDistance);
    else if (lPosition < lFrom)
        StepScroll(bHorizontal ? ArtGlobal::LEFT : ArtGlobal::UP, nDistance);
}

void HTMLArticle::StepScroll(ArtGlobal::Direction eDirection, uint32_t nPixels) {
    // The view may move less than was asked, and the screen must be shifted by the real distance.
    const uint32_t nMoved = MoveView(eDirection, nPixels);
    if (nMoved == 0)
        return;

    const uint32_t nView = IsHorizontal(eDirection) ? GetViewSize().cx : GetViewSize().cy;
    // Shifting the picture pays only while part of it stays in view, and the distance must also
    // fit the 16-bit parameter.
    if (nMoved < nView && nMoved <= std::numeric_limits<uint16_t>::max())
        psScreenViewport->Scroll(eDirection, static_cast<uint16_t>(nMoved));
    else
        InvalidateView();
}

// Changes the position without redrawing and returns the pixels moved. Any call drops the pending
// start offset, even one that moves nothing.
uint32_t HTMLArticle::MoveView(ArtGlobal::Direction eDirection, uint32_t nPixels) {
    sPending.nStartOffset.reset();

    int32_t lTo = 0;
    switch (eDirection) {
    case ArtGlobal::UP:
        // Sections put in above change the position, so this comes before the target is worked
        // out.
        LoadAbove(nPixels);
        lTo = std::max(SaturatingSubtract(sScroll.sPos.Y, nPixels), 0);
        break;
    case ArtGlobal::DOWN:
        lTo = LimitToEnd(SaturatingAdd(sScroll.sPos.Y, nPixels));
        // An anchor may have taken the view beyond the end, and a step down must not go back.
        lTo = std::max(lTo, sScroll.sPos.Y);
        break;
    case ArtGlobal::LEFT:
        lTo = std::max(SaturatingSubtract(sScroll.sPos.X, nPixels), 0);
        break;
    case ArtGlobal::RIGHT:
        lTo = sScroll.Limit(SaturatingAdd(sScroll.sPos.X, nPixels), HORIZONTAL);
        break;
    default:
        return 0;
    }

    const bool bHorizontal = IsHorizontal(eDirection);
    // Read after any loading, so that a shift caused by new sections isn't counted as movement.
    const int32_t lFrom = sScroll.GetPos(bHorizontal);
    return SetScrollPos(lTo, bHorizontal) ? GetDistance(lFrom, lTo) : 0;
}

void HTMLArticle::LoadAbove(uint32_t nPixels) {
    bool bMore = IsLowMemMode();
    // A step of 10 from Y 4 needs more above it, while one from Y 10 doesn't. The wide type keeps
    // a signed Y from being compared as unsigned.
    while (bMore && int64_t{sScroll.sPos.Y} < nPixels)
        bMore = psCell->LoadPreviousCell();
}

int32_t HTMLArticle::LimitToEnd(int32_t lY) {
    if (!IsLowMemMode())
        return sScroll.Limit(lY, VERTICAL);
    // The content height is known only as far as sections are loaded, so it is read after this.
    LoadViewAt(lY);
    return std::min(lY, GetOverflow(psCell->GetContentHeight(), GetViewSize().cy));
}
