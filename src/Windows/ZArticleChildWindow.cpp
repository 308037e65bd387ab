/*
 * Creates the article window for a host and supplies the do-nothing bodies behind its interface.
 * Make builds a ZArticleHolderWindow but returns it as the base class, so the host depends on the
 * virtual operations alone. The bodies here touch no state and give neutral answers; a derived
 * class overrides those it can serve and must supply the pure virtual ones, which have no body
 * here.
 */
#include "Windows/ZArticleChildWindow.h"

#include "Platform/Guarded.h"
#include "Windows/ZArticleHolderWindow.h"

#include <memory>

ZArticleChildWindow::ZArticleChildWindow() = default;
ZArticleChildWindow::~ZArticleChildWindow() = default;

ZArticleChildWindow* ZArticleChildWindow::Make(CWnd& sParent) {
    // A parent object without a window cannot hold a child, so nothing is constructed.
    if (!sParent.GetSafeHwnd())
        return nullptr;
    return Platform::Guarded<ZArticleChildWindow*>(nullptr, [&]() -> ZArticleChildWindow* {
        auto psHolder = std::make_unique<ZArticleHolderWindow>();
        // The unique_ptr owns the window until Create succeeds; only then does ownership pass to
        // the caller. After a failure the object is deleted here and the host gets null.
        return psHolder->Create(sParent) ? psHolder.release() : nullptr;
    });
}

void ZArticleChildWindow::AcceptArticleUId(long /*lUId*/) {}

void ZArticleChildWindow::SetArticleUId(long /*lUId*/) {}

ZMediaLocation* ZArticleChildWindow::GetMediaLocation() {
    // Callers must expect null even from a window that was created successfully.
    return nullptr;
}

void ZArticleChildWindow::ScrollTo(long /*lPosition*/) {}

void ZArticleChildWindow::PixelScroll(ArtGlobal::Direction /*eDirection*/,
                                      unsigned long /*nPixels*/) {}

void ZArticleChildWindow::SuppressScrollBars(bool /*bSuppress*/) {}

void ZArticleChildWindow::SetBackgroundColor(unsigned long /*nColor*/) {}

void ZArticleChildWindow::ShowRelatedItems(bool /*bQuiet*/) {}

void ZArticleChildWindow::ShowTableOfContents(bool /*bQuiet*/) {}

void ZArticleChildWindow::SetFontSize(ZArticleFont::FontSizes /*eSize*/) {}

ZArticleFont::FontSizes ZArticleChildWindow::GetFontSize() {
    // There is no size to report, so a valid one is given that a host can show in its menu as it
    // is.
    return ZArticleFont::REGULAR;
}

ZBookmark ZArticleChildWindow::GetBookmark() {
    return {};
}

void ZArticleChildWindow::NotifyUserHilite(bool /*bOn*/) {}

void ZArticleChildWindow::NotifyRemoveUserHilite() {}

void ZArticleChildWindow::SetUserHiliteColor(UserHiliteColors::Colors /*eColor*/) {}

UserHiliteColors::Colors ZArticleChildWindow::GetUserHiliteColor() {
    // The answer is a real colour too, so it does not tell the host whether an article is there.
    return UserHiliteColors::COLOR_1;
}

void ZArticleChildWindow::ShowNextUserHilite() {}

void ZArticleChildWindow::ClearAllUserHilites() {}

void ZArticleChildWindow::ShowNextSearchHilite() {}

void ZArticleChildWindow::CmCopy() {}

void ZArticleChildWindow::CopyToOrviSearch() {}

void ZArticleChildWindow::CopyToNotebook() {}

void ZArticleChildWindow::CopyToJournal() {}

void ZArticleChildWindow::ShowFindWord() {}

void ZArticleChildWindow::FindNextWord() {}

bool ZArticleChildWindow::HasOutline() {
    return false;
}

bool ZArticleChildWindow::HasRelatedItems() {
    return false;
}

long ZArticleChildWindow::GetUId() {
    // The same 0 stands for an article without an id, so it cannot be used to test whether an
    // article is shown.
    return 0;
}

StyleSheet* ZArticleChildWindow::GetStyleSheet() {
    return nullptr;
}

void ZArticleChildWindow::SetPrintFormat(PageFormat& /*sFormat*/) {}

void ZArticleChildWindow::NotifyLinkSelection(ZLink& /*sLink*/) {}

bool ZArticleChildWindow::IsBottomVisible() {
    return false;
}

bool ZArticleChildWindow::IsLoaded() {
    // A host that waits for the layout to finish sees an absent article as not loaded, rather than
    // as complete.
    return false;
}

void ZArticleChildWindow::DumpSource(char* /*pszPath*/) {}
