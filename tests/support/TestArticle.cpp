/*
 * Plays the window's part for an article: it passes on sizes, asks for paints, moves the clock for
 * idle steps and keeps the scroll bar values that the engine sets.
 */
#include "support/TestArticle.h"

#include "ArticleBase/Document/ArticleCell.h"
#include "ArticleBase/Layout/IdleLoadLimits.h"

#include <memory>
#include <utility>

void TestArticle::Attach(ItemSize sSize) {
    auto psViewport = std::make_unique<TestViewport>(ItemSize());
    // Taken before the move, which leaves psViewport null.
    psSurface = psViewport.get();
    AttachViewport(std::move(psViewport));
    Resize(sSize);
}

void TestArticle::Resize(ItemSize sSize) {
    // The size must be in place before the article is told of the change.
    psSurface->sDeviceSize = sSize;
    OnViewportSize();
}

ViewportRecord TestArticle::PaintView() {
    psSurface->TakeRecord();
    Paint(RECTANGLE({}, psSurface->GetExtent()));
    return psSurface->TakeRecord();
}

ViewportRecord TestArticle::DrawWholeArticle() {
    psSurface->TakeRecord();
    if (ArticleCell* psRoot = GetRootCell()) {
        const RECTANGLE sContent({}, {psRoot->GetContentWidth(), psRoot->GetContentHeight()});
        // Naming ItemContainer bypasses virtual dispatch, so the container's own drawing runs.
        psRoot->ItemContainer::DisplayClipped({}, sContent);
    }
    return psSurface->TakeRecord();
}

bool TestArticle::Idle() {
    // Without this advance of the clock, the step could come too soon after the last one to do any
    // work.
    psSurface->nTicks += static_cast<uint32_t>(IdleLoadLimits::Get().nMinimumInterval);
    return IdleLoadStep();
}

void TestArticle::IdleUntilLoaded() {
    while (IsLoading() && !IsLowMemMode())
        Idle();
}

bool TestArticle::SetScrollPos(int32_t lPos, bool bHorizontal) {
    if (!HTMLArticle::SetScrollPos(lPos, bHorizontal))
        return false;
    // In low-memory mode the vertical bar shows the total size at the bottom, and elsewhere what
    // GetLoadedTop makes of the position.
    if (IsLowMemMode() && !bHorizontal)
        lPos = IsAtBottom() ? GetTotalSize() : GetLoadedTop(lPos);
    GetBar(bHorizontal).lPos = lPos;
    return true;
}

void TestArticle::SetScrollRange(int32_t lRange, bool bHorizontal) {
    GetBar(bHorizontal).lRange = lRange;
}

void TestArticle::SetScrollPage(int32_t lPage, bool bHorizontal) {
    GetBar(bHorizontal).lPage = lPage;
}
