#include "Windows/ZArticleHolderWindow.h"

#include "Platform/Guarded.h"
#include "Windows/ArticleWindow.h"
#include "Windows/FindStringDialog.h"
#include "Windows/LibraryCall.h"
#include "Windows/MSWinArticle.h"

#include <algorithm>
#include <utility>

namespace {

constexpr UINT ARTICLE_WINDOW_ID = 1;

/// Deletes the holder for good, passing by its own operator delete.
struct FinalDeleter {
    void operator()(ZArticleHolderWindow* psHolder) const {
        std::destroy_at(psHolder);
        ::operator delete(psHolder);
    }
};

} // namespace

ZArticleHolderWindow::ZArticleHolderWindow() = default;
ZArticleHolderWindow::~ZArticleHolderWindow() = default;

void ZArticleHolderWindow::operator delete(ZArticleHolderWindow* psHolder,
                                           std::destroying_delete_t) {
    const LibraryCall sCall;
    psHolder->DestroyWindow();
    LibraryCall::DeleteOnReturn(std::unique_ptr<ZArticleHolderWindow, FinalDeleter>(psHolder));
}

bool ZArticleHolderWindow::Create(const CWnd& sParent) {
    // No WS_CLIPCHILDREN: it is the holder's invalidation that repaints a resized article.
    return CWnd::Create(nullptr, "Article Holder Window", WS_CHILD | WS_VISIBLE,
                        sParent.GetClientRect(), sParent);
}

MSWinArticle* ZArticleHolderWindow::GetArticle() const {
    return psArticleWindow ? &psArticleWindow->GetArticle() : nullptr;
}

bool ZArticleHolderWindow::IsInPrintJob() const {
    const MSWinArticle* psArticle = GetArticle();
    return psArticle && psArticle->IsInPrintJob();
}

void ZArticleHolderWindow::AttachArticle(const std::function<ArtPtr<MSWinArticle>()>& sMake) {
    const LibraryCall sCall;
    if (IsInPrintJob())
        return;
    ArtPtr<MSWinArticle> psArticle = Platform::Guarded(ArtPtr<MSWinArticle>(), sMake);
    if (!psArticle) // It could not be made: the article shown stays.
        return;
    CloseArticle();
    // Without memory from here on, the holder is left with no article rather than half of one.
    const ArticleWindow* psShown = nullptr;
    if (!Platform::Guarded([&] {
            psArticleWindow = std::make_unique<ArticleWindow>(std::move(psArticle), *this);
            psShown = psArticleWindow.get();
            ShowArticleWindow();
        }) &&
        psArticleWindow.get() == psShown)
        CloseArticle();
}

void ZArticleHolderWindow::ShowArticleWindow() {
    psArticleWindow->Create(ARTICLE_WINDOW_ID);
    // By now the host may have put another article in this one's place, or closed the holder.
    if (!GetArticleWindowHandle()) {
        CloseArticle();
        return;
    }
    RecalcLayout();
    SetText(GetArticle()->GetTitle().c_str());
    if (GetFocus() == GetSafeHwnd()) // It fell to the holder when the last article's window went.
        FocusArticleWindow();
}

void ZArticleHolderWindow::CloseArticle() {
    std::unique_ptr<ArticleWindow> psClosed = std::move(psArticleWindow);
    sVScrollBar.Reset();
    sHScrollBar.Reset();
    if (psClosed)
        psClosed->DestroyWindow();
    LibraryCall::DeleteOnReturn(std::move(psClosed));
}

void ZArticleHolderWindow::OnArticleWindowDestroyed(const ArticleWindow& sWindow) {
    if (&sWindow == psArticleWindow.get())
        CloseArticle();
}

void ZArticleHolderWindow::OnFindDialogClosed() {
    LibraryCall::DeleteOnReturn(std::move(psFindStringDialog));
}

void ZArticleHolderWindow::SendPointToParent(const POINT& sScreenPoint) const {
    CWnd(GetParent()).Send(AWM_CONTEXT_POINT, sScreenPoint.x, sScreenPoint.y);
}

void ZArticleHolderWindow::ShowGroupLinkMenu(ZGroupLink* psLink, POINT* psScreenPoint) const {
    CWnd(GetParent())
        .Send(AWM_GROUP_LINK_MENU, reinterpret_cast<WPARAM>(psScreenPoint),
              reinterpret_cast<LPARAM>(psLink));
}

void ZArticleHolderWindow::NotifyParentText(const std::string& sText) const {
    CWnd(GetParent()).Send(AWM_TITLE, 0, reinterpret_cast<LPARAM>(sText.c_str()));
}

LRESULT ZArticleHolderWindow::WindowProc(UINT nMessage, WPARAM nWParam, LPARAM nLParam) {
    // While the article prints, its window refuses what is forwarded to it, and Print does not
    // start another job.
    const LibraryCall sCall;
    switch (nMessage) {
    case WM_ERASEBKGND:
        EraseBackground(reinterpret_cast<HDC>(nWParam));
        return TRUE;
    case WM_SIZE:
        RecalcLayout();
        return 0;
    case WM_SETFOCUS:
        FocusArticleWindow();
        return 0;
    case WM_DESTROY:
        if (psFindStringDialog)
            psFindStringDialog->DestroyWindow();
        CloseArticle();
        return 0;
    case WM_VSCROLL:
    case WM_HSCROLL:
        CWnd(reinterpret_cast<HWND>(nLParam)).Post(nMessage, nWParam, nLParam);
        return 0;
    case AWM_ARTICLE_COMMAND:
    case AWM_RESERVED_60A:
    case AWM_FOCUS_ARTICLE:
    case AWM_REBUILD:
        return ForwardToArticleWindow(nMessage, nWParam, nLParam);
    case AWM_SHOW_SCROLLBAR:
        ShowScrollBar(nWParam != 0);
        return 0;
    case AWM_HIDE_SCROLLBAR:
        HideScrollBar(nWParam != 0);
        return 0;
    case AWM_PRINT:
        Print();
        return 0;
    default:
        return CWnd::WindowProc(nMessage, nWParam, nLParam);
    }
}

void ZArticleHolderWindow::RecalcLayout() {
    const CRect sClient = GetClientRect();
    const int nWidth = std::max(0, sClient.Width() - sVScrollBar.GetThickness());
    const int nHeight = std::max(0, sClient.Height() - sHScrollBar.GetThickness());
    if (psArticleWindow)
        psArticleWindow->MoveWindow({0, 0, nWidth, nHeight});
    sVScrollBar.MoveWindow({nWidth, 0, sClient.right, nHeight});
    sHScrollBar.MoveWindow({0, nHeight, nWidth, sClient.bottom});
    InvalidateRect(nullptr, true);
}

void ZArticleHolderWindow::ShowScrollBar(bool bHorizontal) {
    ArticleScrollBar& sBar = GetScrollBar(bHorizontal);
    if (sBar.IsShown() || !psArticleWindow || bSuppressScrollBars)
        return;
    sBar.CreateBar();
    RecalcLayout();
}

// The bar keeps its values: the article may have set them since it posted this request, for a
// request to show the bar that is still in the queue.
void ZArticleHolderWindow::HideScrollBar(bool bHorizontal) {
    ArticleScrollBar& sBar = GetScrollBar(bHorizontal);
    MSWinArticle* psArticle = GetArticle();
    if (!sBar.IsShown() || !psArticle)
        return;
    psArticle->SetRemovingScrollBar(!bHorizontal);
    sBar.DestroyWindow();
    RecalcLayout();
    psArticle->SetRemovingScrollBar(false);
}

void ZArticleHolderWindow::EraseBackground(HDC hDC) const {
    RealizePalette(hDC);
    SetBkColor(hDC, nBackground);
    CRect sClip;
    GetClipBox(hDC, &sClip);
    ExtTextOutA(hDC, 0, 0, ETO_OPAQUE, &sClip, nullptr, 0, nullptr);
}

void ZArticleHolderWindow::FocusArticleWindow() const {
    if (psArticleWindow)
        psArticleWindow->SetFocus();
}

LRESULT ZArticleHolderWindow::ForwardToArticleWindow(UINT nMessage, WPARAM nWParam,
                                                     LPARAM nLParam) const {
    return psArticleWindow ? psArticleWindow->Send(nMessage, nWParam, nLParam) : 0;
}
