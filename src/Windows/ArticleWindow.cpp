#include "Windows/ArticleWindow.h"

#include "ArticleBase/Display/DrawPass.h"
#include "ArticleBase/Links/HostCommand.h"
#include "HostLibs/Frame/ZAppFrameAPI.h"
#include "HostLibs/WindowUtils/ZCursor.h"
#include "Platform/Guarded.h"
#include "WindowClasses/CDC.h"
#include "Windows/LibraryCall.h"
#include "Windows/MSWinArticle.h"
#include "Windows/Viewports/DeviceContextHolder.h"
#include "Windows/Viewports/MSWinViewport.h"
#include "Windows/ZArticleHolderWindow.h"

#include <utility>

namespace {

_POINT ToPoint(LPARAM nLParam) {
    return {static_cast<int16_t>(LOWORD(nLParam)), static_cast<int16_t>(HIWORD(nLParam))};
}

/// Lends the viewport a paint's context for as long as it lives: also when drawing runs out of
/// memory, the viewport keeps no context that is gone.
class PaintContext {
public:
    PaintContext(MSWinViewport& _sViewport, DeviceContextHolder& sContext) : sViewport(_sViewport) {
        sViewport.AttachDC(sContext);
    }
    ~PaintContext() { sViewport.DetachDC(); }

    PaintContext(const PaintContext&) = delete;
    PaintContext& operator=(const PaintContext&) = delete;

private:
    MSWinViewport& sViewport;
};

} // namespace

ArticleWindow::ArticleWindow(ArtPtr<MSWinArticle> _psArticle, ZArticleHolderWindow& _sHolder)
    : sHolder(_sHolder), psArticle(std::move(_psArticle)) {}

ArticleWindow::~ArticleWindow() = default;

void ArticleWindow::Create(UINT nId) {
    const char* pszClass = RegisterWindowClass(CS_DBLCLKS);
    if (!pszClass || !CWnd::Create(pszClass, "Article Window",
                                   WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, {}, sHolder, nId))
        return;
    // Without a viewport the article could take no message, so a window whose article ran out of
    // memory here goes again.
    if (!Platform::Guarded([&] { psArticle->AttachWindow(*this); })) {
        DestroyWindow();
        return;
    }

    // The host has been told the title, and may have answered by closing the article.
    if (GetSafeHwnd()) {
        bRegistered = true;
        getAppFrameAPI()->registerChildWindow(this, true);
    }
}

bool ArticleWindow::DoIdleWork() {
    const LibraryCall sCall;
    bool bWorked = false;
    psArticle->RunGuarded([&] {
        bWorked = GetSafeHwnd() && !psArticle->IsInPrintJob() && psArticle->IdleLoadStep();
    });
    return bWorked;
}

void ArticleWindow::OnMessageFailed() {
    psArticle->RecoverFromFailedCall();
}

void ArticleWindow::PassScreenPointToHolder(const POINT& sClientPoint) {
    const LibraryCall sCall;
    if (GetSafeHwnd())
        sHolder.SendPointToParent(ClientToScreen(sClientPoint));
}

void ArticleWindow::ShowGroupLinkMenu(ZGroupLink& sLink, const POINT& sClientPoint) const {
    POINT sScreenPoint = ClientToScreen(sClientPoint);
    sHolder.ShowGroupLinkMenu(&sLink, &sScreenPoint);
}

void ArticleWindow::SetBackgroundColor(COLORREF nColor) const {
    sHolder.SetBackgroundColor(nColor);
}

void ArticleWindow::SetAppCursor(bool bOverLink, bool bBusy) const {
    const APP_CURSOR eIdle = bOverLink ? APP_CURSOR::LINK : APP_CURSOR::ARROW;
    const APP_CURSOR eBusy = bOverLink ? APP_CURSOR::BUSY_LINK : APP_CURSOR::BUSY_ARROW;
    SetCursor(GetAppCursor(bBusy ? eBusy : eIdle).GetHandle());
}

void ArticleWindow::WakeHostAfter(uint32_t nMilliseconds) const {
    SetTimer(WAKE_UP_TIMER, nMilliseconds);
}

LRESULT ArticleWindow::WindowProc(UINT nMessage, WPARAM nWParam, LPARAM nLParam) {
    const LibraryCall sCall;
    // While the article prints, its layout is the printer's.
    if (psArticle->IsInPrintJob() && nMessage != WM_DESTROY && nMessage != WM_CAPTURECHANGED)
        return CWnd::WindowProc(nMessage, nWParam, nLParam);

    switch (nMessage) {
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_ERASEBKGND:
        return TRUE; // The viewport erases as it paints.
    case WM_SIZE:
        psArticle->OnViewportSize();
        return 0;
    case WM_DESTROY:
        OnDestroy();
        return 0;
    case WM_LBUTTONDOWN:
        OnButtonDown(nWParam, ToPoint(nLParam));
        return 0;
    case WM_MOUSEMOVE:
        OnMouseMove(nWParam, ToPoint(nLParam));
        return 0;
    case WM_LBUTTONUP:
        OnButtonUp(ToPoint(nLParam));
        return 0;
    case WM_LBUTTONDBLCLK:
        OnDoubleClick(ToPoint(nLParam));
        return 0;
    case WM_CAPTURECHANGED:
        EndDrag();
        return 0;
    case WM_TIMER:
        OnTimer(nWParam);
        return 0;
    case WM_KEYDOWN:
        OnKeyDown(nWParam);
        return 0;
    case WM_COMMAND:
        OnCommand(LOWORD(nWParam));
        return 0;
    case AWM_ARTICLE_COMMAND:
        OnArticleCommand(nWParam);
        return 0;
    case AWM_FOCUS_ARTICLE:
        SetFocus();
        return 0;
    case AWM_REBUILD:
        psArticle->Rebuild();
        return 0;
    case WM_RBUTTONDOWN:
    case WM_KEYUP:
    case WM_SETFOCUS:
        return 0;
    default:
        return CWnd::WindowProc(nMessage, nWParam, nLParam);
    }
}

void ArticleWindow::OnPaint() {
    CRect sUpdate;
    if (!GetUpdateRect(GetSafeHwnd(), &sUpdate, FALSE))
        return;
    CPaintDC sDC(*this);
    auto* psViewport = dynamic_cast<MSWinViewport*>(psArticle->GetViewport());
    if (!sDC.GetSafeHdc() || !psViewport)
        return;

    const RECTANGLE sArea(sUpdate.left, sUpdate.top, sUpdate.right, sUpdate.bottom);
    DeviceContextHolder sContext(sDC);
    const PaintContext sLent(*psViewport, sContext);
    const DrawPass sPass(*psViewport);
    psViewport->EraseBackground(&sArea);
    psArticle->Paint(sArea);
}

void ArticleWindow::OnDestroy() {
    psArticle->OnDetach();
    sHolder.OnArticleWindowDestroyed(*this);
    if (std::exchange(bRegistered, false))
        getAppFrameAPI()->registerChildWindow(this, false);
}

void ArticleWindow::OnCommand(WORD nId) {
    switch (nId) {
    case ArticleWindowCommand::PRINT:
        psArticle->Print();
        break;
    case ArticleWindowCommand::WORD_PROCESSOR_PASTE:
        SendHostCommand("!WordProcessorPaste");
        break;
    case ArticleWindowCommand::ADD_USER_HILITE:
        psArticle->AddUserHilite(true);
        break;
    default:
        break;
    }
}

void ArticleWindow::OnArticleCommand(WPARAM nCode) {
    if (nCode == ArticleCommand::SEARCH_SELECTION)
        psArticle->SearchSelection();
    else if (nCode == ArticleCommand::COPY_SELECTION)
        psArticle->CopySelection(true);
}

void ArticleWindow::OnTimer(UINT_PTR nId) {
    if (nId == DRAG_TIMER)
        OnDragTimer();
    else if (nId == WAKE_UP_TIMER)
        KillTimer(WAKE_UP_TIMER);
}
