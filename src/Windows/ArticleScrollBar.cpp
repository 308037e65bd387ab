#include "Windows/ArticleScrollBar.h"

#include "Windows/LibraryCall.h"
#include "Windows/MSWinArticle.h"
#include "Windows/ZArticleHolderWindow.h"

#include <algorithm>

namespace {

constexpr int32_t MAX_STEPS = 0x8000;
constexpr UINT VERTICAL_BAR_ID = 2;
constexpr UINT HORIZONTAL_BAR_ID = 3;

} // namespace

void ArticleScrollBar::CreateBar() {
    const DWORD nKind = bHorizontal ? SBS_HORZ | SBS_BOTTOMALIGN : SBS_VERT | SBS_RIGHTALIGN;
    Create(WS_CHILD | WS_VISIBLE | nKind, {}, sHolder,
           bHorizontal ? HORIZONTAL_BAR_ID : VERTICAL_BAR_ID);
    SetRange(lMax);
    SetPage(lPage);
    SetPos(lPos);
}

void ArticleScrollBar::Reset() {
    DestroyWindow();
    lMax = lPage = lPos = 0;
}

int ArticleScrollBar::GetThickness() const {
    return IsShown() ? GetSystemMetrics(bHorizontal ? SM_CYHSCROLL : SM_CXVSCROLL) : 0;
}

void ArticleScrollBar::SetRange(int32_t lMaximum) {
    lMax = std::max(lMaximum, 0);
    SetScrollRange(0, lMax / GetScale());
}

void ArticleScrollBar::SetPage(int32_t lNewPage) {
    lPage = std::max(lNewPage, 0);
    SetScrollPage(lPage / GetScale());
}

void ArticleScrollBar::SetPos(int32_t lNewPos) {
    lPos = lNewPos;
    if (0 <= lPos && lPos <= lMax)
        SetScrollPos(lPos / GetScale());
}

int32_t ArticleScrollBar::GetScale() const {
    return lMax / MAX_STEPS + 1;
}

LRESULT ArticleScrollBar::WindowProc(UINT nMessage, WPARAM nWParam, LPARAM nLParam) {
    const LibraryCall sCall;
    switch (nMessage) {
    case WM_VSCROLL:
    case WM_HSCROLL:
        OnScroll(LOWORD(nWParam), HIWORD(nWParam));
        return 0;
    case WM_SETFOCUS:
        sHolder.SetFocus();
        return 0;
    default:
        return CScrollBar::WindowProc(nMessage, nWParam, nLParam);
    }
}

void ArticleScrollBar::OnScroll(WORD nCode, WORD nStep) {
    MSWinArticle* psArticle = sHolder.GetArticle();
    if (!psArticle)
        return;

    const auto eBack = bHorizontal ? ArtGlobal::LEFT : ArtGlobal::UP;
    const auto eOn = bHorizontal ? ArtGlobal::RIGHT : ArtGlobal::DOWN;
    const auto lThumb = Saturate<int32_t>(int64_t{nStep} * GetScale());
    switch (nCode) {
    case SB_LINEUP:
        return psArticle->LineScroll(eBack);
    case SB_LINEDOWN:
        return psArticle->LineScroll(eOn);
    case SB_PAGEUP:
        return psArticle->PageScroll(eBack);
    case SB_PAGEDOWN:
        return psArticle->PageScroll(eOn);
    case SB_THUMBPOSITION:
        return psArticle->ScrollTo(lThumb, bHorizontal);
    case SB_THUMBTRACK:
        return psArticle->TrackScroll(lThumb, bHorizontal);
    case SB_TOP:
        return psArticle->ScrollTo(0, bHorizontal);
    case SB_BOTTOM:
        return psArticle->ScrollTo(lMax, bHorizontal);
    default:
        return;
    }
}
