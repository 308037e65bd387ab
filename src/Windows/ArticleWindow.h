#pragma once

#include "ArticleBase/Foundation/ArtAlloc.h"
#include "ArticleBase/Foundation/Geometry.h"
#include "Windows/LibraryCall.h"
#include "Windows/ZFrameChildWindow.h"

class MSWinArticle;
class ZArticleHolderWindow;
class ZGroupLink;

/// The window in which one article is drawn, and which turns the reader's input into calls on it.
/// The object owns the article, and both outlive the window while any of their code is running.
class ArticleWindow : public ZFrameChildWindow, public LibraryCall::Deferrable {
public:
    ArticleWindow(ArtPtr<MSWinArticle> _psArticle, ZArticleHolderWindow& _sHolder);
    ~ArticleWindow() override;

    /// Creates the window without a size, attaches the article and registers with the host's frame.
    void Create(UINT nId);

    bool DoIdleWork() override;
    void PassScreenPointToHolder(const POINT& sClientPoint) override;

    [[nodiscard]] MSWinArticle& GetArticle() const { return *psArticle; }
    [[nodiscard]] ZArticleHolderWindow& GetHolder() const { return sHolder; }

    void ShowGroupLinkMenu(ZGroupLink& sLink, const POINT& sClientPoint) const;
    void SetBackgroundColor(COLORREF nColor) const;
    void SetAppCursor(bool bOverLink, bool bBusy) const;

    /// True, with the point, when the mouse is inside the client area.
    bool GetCursorClientPoint(_POINT& sPoint) const;

    /// Has a message arrive after that time, so that the host's idle calls resume.
    void WakeHostAfter(uint32_t nMilliseconds) const;

protected:
    LRESULT WindowProc(UINT nMessage, WPARAM nWParam, LPARAM nLParam) override;
    /// The layout may be half made: it goes, and the next paint makes it again.
    void OnMessageFailed() override;

private:
    enum Timer : UINT_PTR { DRAG_TIMER = 1, WAKE_UP_TIMER = 2 };
    enum class DragState : uint8_t { IDLE, PRESSED, DRAGGING };

    void OnPaint();
    void OnDestroy();
    void OnCommand(WORD nId);
    void OnArticleCommand(WPARAM nCode);
    void OnTimer(UINT_PTR nId);

    // The mouse and the keyboard: ArticleWindowInput.cpp

    void OnButtonDown(WPARAM nKeys, _POINT sPoint);
    void OnMouseMove(WPARAM nKeys, _POINT sPoint);
    void OnButtonUp(_POINT sPoint);
    void OnDoubleClick(_POINT sPoint);
    void OnDragTimer();
    void EndDrag();
    void OnKeyDown(WPARAM nKey);
    void OnPlainKey(WPARAM nKey, bool bControl);
    void OnDeveloperKey(WPARAM nKey, bool bShift);
    [[nodiscard]] _POINT GetMousePoint() const;
    [[nodiscard]] bool IsInside(_POINT sPoint) const;

    ZArticleHolderWindow& sHolder;
    ArtPtr<MSWinArticle> psArticle;
    bool bRegistered = false;

    DragState eDragState = DragState::IDLE;
    _POINT sPressPoint;
    /// Stays set until the button goes up, even if the capture is lost before.
    bool bDragged = false;
    /// From a double click to the next press or release: the second click of a double click
    /// follows no link, so that a link is followed once.
    bool bDoubleClicked = false;
    /// Whether the last release in this window was a click that followed no link.
    bool bPlainClick = false;
};
