/*
 * Carries the article's scrolling, messages and questions to the window it is attached to and to
 * that window's holder. AttachWindow stores the window pointer on which these operations depend,
 * and OnDetach clears it, after which messages and bar updates fall away and questions count as
 * refused. Positions, ranges and page sizes go straight to a bar, but showing or hiding one is
 * posted to the holder as a message.
 */
#include "Windows/MSWinArticle.h"

#include "ArticleBase/Layout/IdleLoadLimits.h"
#include "HostLibs/Files/ZCmdLine.h"
#include "HostLibs/Strings/StringTable.h"
#include "Platform/Guarded.h"
#include "Windows/ArticleWindow.h"
#include "Windows/ConstructArticle.h"
#include "Windows/Viewports/MSWinViewport.h"
#include "Windows/ZArticleHolderWindow.h"

// release() gives up ownership here, so the bare pointer needs a new owner. ReleaseArticle takes
// such a pointer back into an ArtPtr to end the article.
MSWinArticle* ConstructArticle(const std::string& sCommand) {
    return Platform::Guarded<MSWinArticle*>(
        nullptr, [&] { return ArtNew<MSWinArticle>(ZCmdLine(sCommand)).release(); });
}

void ReleaseArticle(MSWinArticle* psArticle) {
    ArtPtr<MSWinArticle>(psArticle).reset();
}

// The window is kept by address only, so OnDetach must run before the window object is gone.
void MSWinArticle::AttachWindow(ArticleWindow& sWindow) {
    psArticleWindow = &sWindow;
    AttachViewport(std::make_unique<MSWinViewport>(*this, sWindow));
}

void MSWinArticle::OnDetach() {
    // Cleared first, so that whatever storing the highlights sets off already finds the article
    // without a window.
    psArticleWindow = nullptr;
    // The next article may be this one again, and be laid out before this object goes. It must find
    // the highlights stored, and without an id nothing is stored over its own later. Without memory
    // the newest are lost, but the window still goes as it should.
    Platform::Guarded([this] { StoreUserHilites(); });
    SetUId(0);
}

HWND MSWinArticle::GetArticleWindowHandle() const {
    return psArticleWindow ? psArticleWindow->GetSafeHwnd() : nullptr;
}

void MSWinArticle::RemoveUserHilites() {
    if (Confirm(StringId::REMOVE_HILITES_QUESTION, StringId::REMOVE_HILITES_CAPTION))
        HTMLArticle::RemoveUserHilites();
}

void MSWinArticle::ClearAllUserHilites() {
    if (Confirm(StringId::CLEAR_ALL_HILITES_QUESTION, StringId::CLEAR_ALL_HILITES_CAPTION))
        HTMLArticle::ClearAllUserHilites();
}

bool MSWinArticle::ShowNextUserHilite() {
    // The base class does the search and the move, and the message appears only when it finds
    // nothing. Without a window the message is dropped, but the result is still false.
    if (HTMLArticle::ShowNextUserHilite())
        return true;
    ShowMessage(getString(StringId::NO_NEXT_HILITE), getString(StringId::NO_NEXT_HILITE_CAPTION));
    return false;
}

bool MSWinArticle::ShowNextSearchHilite() {
    if (HTMLArticle::ShowNextSearchHilite())
        return true;
    ShowMessage(getString(StringId::NO_NEXT_SEARCH_HIT),
                getString(StringId::NO_NEXT_SEARCH_HIT_CAPTION));
    return false;
}

bool MSWinArticle::IdleLoadStep() {
    if (HTMLArticle::IdleLoadStep())
        return true;
    // Loading is only pausing, but the host will now wait for a message.
    if (psArticleWindow && IsLoading())
        psArticleWindow->WakeHostAfter(IdleLoadLimits::Get().nMinimumInterval);
    return false;
}

bool MSWinArticle::SetScrollPos(int32_t lPos, bool bHorizontal) {
    // When the base class refuses the position, the bar keeps its old one, so thumb and view stay
    // together.
    if (!HTMLArticle::SetScrollPos(lPos, bHorizontal))
        return false;
    if (ZArticleHolderWindow* psHolder = GetHolderForBars()) {
        // In low memory mode the vertical bar does not get lPos itself: at the bottom it gets the
        // total size, and elsewhere what GetLoadedTop makes of lPos. The horizontal bar gets lPos
        // in either mode.
        if (IsLowMemMode() && !bHorizontal)
            lPos = IsAtBottom() ? GetTotalSize() : GetLoadedTop(lPos);
        psHolder->GetScrollBar(bHorizontal).SetPos(lPos);
    }
    return true;
}

void MSWinArticle::SetScrollRange(int32_t lRange, bool bHorizontal) {
    if (ZArticleHolderWindow* psHolder = GetHolderForBars())
        psHolder->GetScrollBar(bHorizontal).SetRange(lRange);
}

int32_t MSWinArticle::GetScrollRange(bool bHorizontal) {
    // Reading uses GetHolder, unlike the setters, so the screen's range can still be asked for
    // while printing. Without a window the range is 0.
    ZArticleHolderWindow* psHolder = GetHolder();
    return psHolder ? psHolder->GetScrollBar(bHorizontal).GetRange() : 0;
}

void MSWinArticle::SetScrollPage(int32_t lPage, bool bHorizontal) {
    if (ZArticleHolderWindow* psHolder = GetHolderForBars())
        psHolder->GetScrollBar(bHorizontal).SetPage(lPage);
}

void MSWinArticle::ScrollBarToEnd(bool bHorizontal) {
    if (ZArticleHolderWindow* psHolder = GetHolder())
        psHolder->GetScrollBar(bHorizontal).SetPos(GetMaxScrollPos().Y - 1);
}

// A bar that comes or goes resizes the view, which must not happen in the middle of a layout.

void MSWinArticle::ShowScrollBar(bool bHorizontal) {
    if (const ZArticleHolderWindow* psHolder = GetHolder())
        psHolder->Post(AWM_SHOW_SCROLLBAR, bHorizontal);
}

void MSWinArticle::HideScrollBar(bool bHorizontal) {
    if (const ZArticleHolderWindow* psHolder = GetHolder())
        psHolder->Post(AWM_HIDE_SCROLLBAR, bHorizontal);
}

bool MSWinArticle::IsScrollBarShown(bool bHorizontal) {
    // ShowScrollBar and HideScrollBar only post their requests, so right after them this may still
    // give the old state.
    ZArticleHolderWindow* psHolder = GetHolder();
    return psHolder && psHolder->GetScrollBar(bHorizontal).IsShown();
}

uint32_t MSWinArticle::GetTickCount() {
    // The leading :: picks the Windows function; without it the method would call itself without
    // end.
    return ::GetTickCount();
}

uint32_t MSWinArticle::GetTicksPerSecond() {
    // The Windows tick count is in milliseconds.
    return 1000;
}

bool MSWinArticle::UsesScrollPage() {
    return !IsLowMemMode();
}

bool MSWinArticle::GetCursorPoint(_POINT& sPoint) {
    // Without a window the result is false and sPoint is left untouched.
    return psArticleWindow && psArticleWindow->GetCursorClientPoint(sPoint);
}

void MSWinArticle::ShowMessage(const std::string& sText, const std::string& sCaption) {
    if (psArticleWindow)
        psArticleWindow->MessageBox(sText.c_str(), sCaption.c_str());
}

ZArticleHolderWindow* MSWinArticle::GetHolder() const {
    return psArticleWindow ? &psArticleWindow->GetHolder() : nullptr;
}

ZArticleHolderWindow* MSWinArticle::GetHolderForBars() const {
    return IsPrinting() ? nullptr : GetHolder();
}

bool MSWinArticle::Confirm(StringId eQuestion, StringId eCaption) const {
    // Only IDYES counts as consent. Any other result keeps the highlights, since both callers go
    // on to the base class only on true.
    return psArticleWindow &&
           psArticleWindow->MessageBox(getString(eQuestion).c_str(), getString(eCaption).c_str(),
                                       MB_YESNO | MB_ICONQUESTION) == IDYES;
}
