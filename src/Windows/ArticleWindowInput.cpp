// What the reader does with the mouse and the keyboard.

#include "Windows/ArticleWindow.h"

#include "ArticleBase/Display/DisplayableItem.h"
#include "ArticleBase/Style/StyleSheet.h"
#include "HostLibs/Settings/ZProf.h"
#include "Windows/MSWinArticle.h"
#include "Windows/ZArticleHolderWindow.h"

#include <cstdlib>
#include <utility>

namespace {

/// A press that moves less than this many pixels is still a click.
constexpr int DRAG_THRESHOLD = 3;
constexpr UINT DRAG_TIMER_PERIOD = 500;

bool IsHeld(int nKey) {
    return GetKeyState(nKey) < 0;
}

bool AreDeveloperKeysOn() {
    return ZProf(nullptr).GetBool("DevParm", "ArticleDump", false);
}

} // namespace

void ArticleWindow::OnButtonDown(WPARAM nKeys, _POINT sPoint) {
    SetFocus();
    bDragged = false;
    bDoubleClicked = false;
    if (!(nKeys & MK_SHIFT))
        psArticle->EndSelection();

    const StyleSheet* psStyleSheet = psArticle->GetStyleSheet();
    if (psStyleSheet && psStyleSheet->GetAllowDragSelect()) {
        SetCapture(GetSafeHwnd());
        SetTimer(DRAG_TIMER, DRAG_TIMER_PERIOD);
        sPressPoint = sPoint;
        eDragState = DragState::PRESSED;
    }
}

void ArticleWindow::OnMouseMove(WPARAM nKeys, _POINT sPoint) {
    if (eDragState == DragState::IDLE) {
        psArticle->UpdateCursorAt(sPoint.X, sPoint.Y);
        return;
    }
    if (!(nKeys & MK_LBUTTON))
        return;

    if (eDragState == DragState::PRESSED) {
        const _POINT sMove = sPoint - sPressPoint;
        if (std::abs(sMove.X) < DRAG_THRESHOLD && std::abs(sMove.Y) < DRAG_THRESHOLD)
            return;
        eDragState = DragState::DRAGGING;
        bDragged = true;
        psArticle->ExtendSelection(sPressPoint);
    }
    psArticle->ExtendSelection(sPoint);
}

void ArticleWindow::OnButtonUp(_POINT sPoint) {
    if (GetCapture() == GetSafeHwnd()) {
        ReleaseCapture();
        psArticle->UpdateCursorAt(sPoint.X, sPoint.Y);
    }
    const bool bDoubleClick = std::exchange(bDoubleClicked, false);
    const bool bClick = !std::exchange(bDragged, false) && !bDoubleClick && IsInside(sPoint);
    const DisplayableItem* psItem = bClick ? psArticle->HitTest(sPoint) : nullptr;
    bPlainClick = bClick && !(psItem && psItem->GetLink());
    // Following a link may replace the article and delete this window: nothing comes after it.
    if (bClick)
        psArticle->OnClick(sPoint);
}

// The first click has gone through the press and the release already. Only one that followed no
// link makes a double click a look-up: after a link, what lies under the pointer may be another
// article's word, which the reader never aimed at.
void ArticleWindow::OnDoubleClick(_POINT sPoint) {
    bDoubleClicked = true;
    if (std::exchange(bPlainClick, false) && IsInside(sPoint))
        psArticle->OnWordDoubleClick(sPoint);
}

// Keeps the selection growing, and the article scrolling, while the mouse rests outside the window.
void ArticleWindow::OnDragTimer() {
    if (eDragState == DragState::DRAGGING)
        psArticle->ExtendSelection(GetMousePoint());
}

void ArticleWindow::EndDrag() {
    eDragState = DragState::IDLE;
    KillTimer(DRAG_TIMER);
}

bool ArticleWindow::GetCursorClientPoint(_POINT& sPoint) const {
    const _POINT sMouse = GetMousePoint();
    if (!IsInside(sMouse))
        return false;
    sPoint = sMouse;
    return true;
}

_POINT ArticleWindow::GetMousePoint() const {
    POINT sOnScreen{};
    GetCursorPos(&sOnScreen);
    const POINT sInClient = ScreenToClient(sOnScreen);
    return {sInClient.x, sInClient.y};
}

bool ArticleWindow::IsInside(_POINT sPoint) const {
    return GetClientRect().Contains({sPoint.X, sPoint.Y});
}

void ArticleWindow::OnKeyDown(WPARAM nKey) {
    const bool bShift = IsHeld(VK_SHIFT);
    const bool bControl = IsHeld(VK_CONTROL);
    if (bControl)
        OnDeveloperKey(nKey, bShift);
    if (!bShift)
        OnPlainKey(nKey, bControl);
}

void ArticleWindow::OnPlainKey(WPARAM nKey, bool bControl) {
    if (nKey == VK_UP)
        psArticle->LineScroll(ArtGlobal::UP);
    else if (nKey == VK_DOWN)
        psArticle->LineScroll(ArtGlobal::DOWN);
    else if (nKey == VK_LEFT)
        psArticle->LineScroll(ArtGlobal::LEFT);
    else if (nKey == VK_RIGHT)
        psArticle->LineScroll(ArtGlobal::RIGHT);
    else if (nKey == VK_PRIOR && !bControl)
        psArticle->PageScroll(ArtGlobal::UP);
    else if (nKey == VK_NEXT && !bControl)
        psArticle->PageScroll(ArtGlobal::DOWN);
    else if (nKey == VK_HOME && bControl)
        psArticle->ScrollTo(0, false);
    else if (nKey == 'C' && bControl)
        psArticle->CopySelection(true);
    else if (nKey == 'F' && bControl)
        sHolder.ShowFindWord();
}

void ArticleWindow::OnDeveloperKey(WPARAM nKey, bool bShift) {
    if (nKey == 'D' && AreDeveloperKeysOn())
        psArticle->DumpSource("artdump.htm");
    else if (nKey == 'I' && AreDeveloperKeysOn())
        psArticle->DumpInfo("ArtInfo.txt", bShift);
    else if ((nKey == 'M' || (nKey == 'R' && !bShift)) && AreDeveloperKeysOn())
        psArticle->WriteMemoryReport();
}
