// The operations of ZArticleChildWindow, as the holder carries them out.

#include "Windows/ZArticleHolderWindow.h"

#include "ArticleBase/Links/Reference.h"
#include "HostLibs/Files/ZCmdLine.h"
#include "HostLibs/Links/ZLink.h"
#include "HostLibs/Media/ZMediaDescriptor.h"
#include "HostLibs/Strings/StringTable.h"
#include "Platform/Assert.h"
#include "Platform/Guarded.h"
#include "Platform/Text.h"
#include "Windows/ArticleWindow.h"
#include "Windows/ConstructArticle.h"
#include "Windows/FindStringDialog.h"
#include "Windows/LibraryCall.h"
#include "Windows/MSWinArticle.h"

#include <utility>

namespace {

/// Points to the holder's article, if it has one, and keeps both alive whatever the host does.
/// An article that is printing is out of the host's reach.
class ArticleInUse {
public:
    // During a print job this holds null, so the operations built on WithArticle then do nothing
    // or give their default answer.
    explicit ArticleInUse(const ZArticleHolderWindow& _sHolder)
        : psArticle(_sHolder.IsInPrintJob() ? nullptr : _sHolder.GetArticle()) {}

    explicit operator bool() const { return psArticle; }
    // Test the object before using this or the arrow: neither checks for null.
    MSWinArticle& operator*() const { return *psArticle; }
    MSWinArticle* operator->() const { return psArticle; }

private:
    // Declared before the pointer, so it is in force when the article is looked up and lasts as
    // long as this object.
    LibraryCall sCall;
    MSWinArticle* psArticle;
};

/// Runs an operation of the host on the article in use. Without one, and when the operation runs
/// out of memory, the answer is sNone: the host sees a failure as it sees a window without an
/// article, and no exception reaches it.
template <class Result, class Operation>
Result WithArticle(const ZArticleHolderWindow& sHolder, Result sNone, Operation Run) {
    // Lives until the function returns, because the recovery after a failure still needs the
    // article.
    const ArticleInUse sArticle{sHolder};
    if (!sArticle)
        return sNone;
    // As RunGuarded, but the answer is made inside the guard and reaches the host uncopied: a copy,
    // of a bookmark for instance, could run out of memory where nothing stops the exception.
    try {
        // Success leaves the function here, so what follows the handler runs only after an
        // exception.
        return Run(*sArticle);
    } catch (...) {
        Platform::ReportStoppedException();
    }
    // The recovery has a guard of its own: if it throws as well, the host still gets sNone.
    Platform::Guarded([&] { sArticle->RecoverFromFailedCall(); });
    return sNone;
}

/// The same for an operation that answers nothing.
template <class Operation>
void WithArticle(const ZArticleHolderWindow& sHolder, Operation Run) {
    // There is no answer to carry out of the guard here, so the article's own RunGuarded will do.
    const ArticleInUse sArticle{sHolder};
    if (sArticle)
        sArticle->RunGuarded([&] { Run(*sArticle); });
}

} // namespace

// Opening

void ZArticleHolderWindow::AcceptArticleUId(long lUId) {
    // A database must have been set before. Where the assertion does not stop the program, a call
    // without one does nothing.
    ART_ASSERT(psDB);
    if (psDB)
        Platform::Guarded([&] {
            // AttachArticle is given a function that makes the article, not the article itself, so
            // the making happens inside the guard too.
            AttachArticle(
                [&] { return ArtNew<MSWinArticle>(*psDB, lUId, ZMediaDescriptor::ARTICLE); });
        });
}

void ZArticleHolderWindow::AcceptCaption(const ArticleText& sText) {
    Platform::Guarded([&] {
        // The function refers to sText and does not copy it, so it is good only during this call.
        AttachArticle([&] { return ArtNew<MSWinArticle>(sText.pszText, sText.nSize, true); });
    });
}

// Without an article in use, the command makes a new one; otherwise the present article goes where
// the command says. An article that is printing does not count as in use, so that case takes the
// first path.
void ZArticleHolderWindow::AcceptArticleCommand(const char* pszCommand) {
    Platform::Guarded([&] {
        const std::string sCommand(Platform::ViewOf(pszCommand));
        // This object is a temporary that ends with the condition. WithArticle below looks the
        // article up again.
        if (!ArticleInUse(*this)) {
            AttachArticle([&] { return ArtPtr<MSWinArticle>(ConstructArticle(sCommand)); });
            return;
        }
        WithArticle(*this, [&](MSWinArticle& sArticle) {
            sArticle.Navigate(ZCmdLine(sCommand));
            // The layout is made again only if Navigate returns normally, since an exception
            // leaves the operation before this line.
            RecalcLayout();
        });
    });
}

void ZArticleHolderWindow::SetArticleUId(long lUId) {
    WithArticle(*this, [&](MSWinArticle& sArticle) { sArticle.SetUId(lUId); });
}

// The two numbers are ignored. The text becomes a string inside the guard, because making it can
// run out of memory.
void ZArticleHolderWindow::SetQueryInfo(unsigned long, unsigned long, const char* pszQueryInfo) {
    WithArticle(*this, [&](MSWinArticle& sArticle) {
        sArticle.SetQueryInfo(std::string(Platform::ViewOf(pszQueryInfo)));
    });
}

// Questions

HWND ZArticleHolderWindow::GetArticleWindowHandle() {
    // Asks the window directly and not through WithArticle, so the handle is available during a
    // print job as well.
    return psArticleWindow ? psArticleWindow->GetSafeHwnd() : nullptr;
}

const char* ZArticleHolderWindow::GetTitle() {
    // The cast gives the template its result type; a bare nullptr would make that std::nullptr_t,
    // which cannot hold the title.
    return WithArticle(*this, static_cast<const char*>(nullptr), [&](MSWinArticle& sArticle) {
        // The host gets a bare pointer, so the text is kept in the holder. The pointer is good at
        // most until sTitle next changes, which the next successful call can do.
        sTitle = sArticle.GetTitle();
        return sTitle.c_str();
    });
}

long ZArticleHolderWindow::GetUId() {
    // The braces compile only if the id fits a long without narrowing.
    return WithArticle(*this, 0L, [](MSWinArticle& sArticle) { return long{sArticle.GetUId()}; });
}

ZMediaLocation* ZArticleHolderWindow::GetMediaLocation() {
    // The base class's answer serves as the default. As an argument it is worked out on every
    // call, even when the article then supplies the result.
    return WithArticle(*this, ZArticleChildWindow::GetMediaLocation(),
                       [](MSWinArticle& sArticle) { return sArticle.GetMediaLocation(); });
}

StyleSheet* ZArticleHolderWindow::GetStyleSheet() {
    return WithArticle(*this, ZArticleChildWindow::GetStyleSheet(),
                       [](MSWinArticle& sArticle) { return sArticle.GetStyleSheet(); });
}

int ZArticleHolderWindow::GetBaseStyle() {
    return WithArticle(*this, 0,
                       [](MSWinArticle& sArticle) { return int{sArticle.GetBaseStyle()}; });
}

ZBookmark ZArticleHolderWindow::GetBookmark() {
    return WithArticle(*this, ZArticleChildWindow::GetBookmark(),
                       [](MSWinArticle& sArticle) { return sArticle.GetBookmark(); });
}

bool ZArticleHolderWindow::HasOutline() {
    // Only the pointer is tested: anything but null counts, without a look at what it holds.
    return WithArticle(*this, false,
                       [](MSWinArticle& sArticle) { return sArticle.GetOutline() != nullptr; });
}

bool ZArticleHolderWindow::HasRelatedItems() {
    return WithArticle(*this, false, [](MSWinArticle& sArticle) {
        return sArticle.GetInjectedLinks() != nullptr;
    });
}

bool ZArticleHolderWindow::IsLoaded() {
    return WithArticle(*this, false, [](MSWinArticle& sArticle) { return sArticle.IsLoaded(); });
}

// The view

bool ZArticleHolderWindow::IsAtTop() {
    // False is also the answer without an article in use, here and in IsBottomVisible, so it does
    // not prove that there is more to scroll to.
    return WithArticle(*this, false,
                       [](MSWinArticle& sArticle) { return sArticle.GetScrollPos().Y == 0; });
}

bool ZArticleHolderWindow::IsBottomVisible() {
    return WithArticle(*this, false,
                       [](MSWinArticle& sArticle) { return sArticle.IsBottomVisible(); });
}

void ZArticleHolderWindow::PageScroll(long lDirection) {
    // The host passes a plain number, so it is checked before the cast turns it into a Direction.
    // Left and right are refused along with unknown values.
    if (lDirection != ArtGlobal::UP && lDirection != ArtGlobal::DOWN)
        return;
    WithArticle(*this, [&](MSWinArticle& sArticle) {
        sArticle.PageScroll(static_cast<ArtGlobal::Direction>(lDirection));
    });
}

void ZArticleHolderWindow::ScrollTo(long lPosition) {
    WithArticle(*this, [&](MSWinArticle& sArticle) { sArticle.ScrollTo(lPosition, false); });
}

void ZArticleHolderWindow::PixelScroll(ArtGlobal::Direction eDirection, unsigned long nPixels) {
    // The direction arrives as the enumeration, so unlike PageScroll this checks nothing before
    // passing it on.
    WithArticle(*this, [&](MSWinArticle& sArticle) { sArticle.PixelScroll(eDirection, nPixels); });
}

void ZArticleHolderWindow::SetFontSize(ZArticleFont::FontSizes eSize) {
    WithArticle(*this, [&](MSWinArticle& sArticle) { sArticle.SetFontSize(eSize); });
}

ZArticleFont::FontSizes ZArticleHolderWindow::GetFontSize() {
    return WithArticle(*this, ZArticleChildWindow::GetFontSize(),
                       [](MSWinArticle& sArticle) { return sArticle.GetFontSize(); });
}

// Highlights

void ZArticleHolderWindow::NotifyUserHilite(bool bOn) {
    // Without a selection nothing changes and the reader gets a message: adding shows the common
    // request to select text, removing has a text and a caption of its own. The box opens inside
    // the operation, so the article stays alive until it is closed.
    WithArticle(*this, [&](MSWinArticle& sArticle) {
        if (sArticle.HasTextSelection())
            sArticle.AddUserHilite(bOn);
        else if (bOn)
            ShowErrorMessage(StringId::ADD_HILITE_FAILED);
        else
            MessageBox(getString(StringId::REMOVE_HILITE_FAILED).c_str(),
                       getString(StringId::REMOVE_HILITE_FAILED_CAPTION).c_str());
    });
}

void ZArticleHolderWindow::NotifyRemoveUserHilite() {
    WithArticle(*this, [](MSWinArticle& sArticle) { sArticle.RemoveUserHilites(); });
}

void ZArticleHolderWindow::ClearAllUserHilites() {
    WithArticle(*this, [](MSWinArticle& sArticle) { sArticle.ClearAllUserHilites(); });
}

void ZArticleHolderWindow::SetUserHiliteColor(UserHiliteColors::Colors eColor) {
    WithArticle(*this, [&](MSWinArticle& sArticle) { sArticle.SetUserHiliteColor(eColor); });
}

// Unlike the other operations, this one answers while the article prints.
UserHiliteColors::Colors ZArticleHolderWindow::GetUserHiliteColor() {
    const UserHiliteColors::Colors eNone = ZArticleChildWindow::GetUserHiliteColor();
    // The colour is asked of the class HTMLArticle, not of the article object, which only has to
    // exist. An exception gives the same answer as a missing article.
    return GetArticle() ? Platform::Guarded(eNone, [] { return HTMLArticle::GetUserHiliteColor(); })
                        : eNone;
}

void ZArticleHolderWindow::ShowNextUserHilite() {
    WithArticle(*this, [](MSWinArticle& sArticle) { sArticle.ShowNextUserHilite(); });
}

void ZArticleHolderWindow::ShowNextSearchHilite() {
    WithArticle(*this, [](MSWinArticle& sArticle) { sArticle.ShowNextSearchHilite(); });
}

// Copying

void ZArticleHolderWindow::CmCopy() {
    // The box appears only when the copy answers false. An exception leaves the operation before
    // that point and ends in RunGuarded, without a box. The three copies below work the same way.
    WithArticle(*this, [&](MSWinArticle& sArticle) {
        if (!sArticle.CopySelection(true))
            ShowErrorMessage(StringId::COPY_FAILED);
    });
}

void ZArticleHolderWindow::CopyToOrviSearch() {
    WithArticle(*this, [&](MSWinArticle& sArticle) {
        if (!sArticle.CopyToOrviSearch())
            ShowErrorMessage(StringId::COPY_TO_SEARCH_FAILED);
    });
}

void ZArticleHolderWindow::CopyToNotebook() {
    WithArticle(*this, [&](MSWinArticle& sArticle) {
        if (!sArticle.CopyToNotebook())
            ShowErrorMessage(StringId::COPY_TO_NOTEBOOK_FAILED);
    });
}

void ZArticleHolderWindow::CopyToJournal() {
    WithArticle(*this, [&](MSWinArticle& sArticle) {
        if (!sArticle.CopyToJournal())
            ShowErrorMessage(StringId::COPY_TO_JOURNAL_FAILED);
    });
}

void ZArticleHolderWindow::ShowErrorMessage(StringId eCaption) const {
    // The text is the same for every caller; only the caption tells which operation failed.
    MessageBox(getString(StringId::SELECT_TEXT_FIRST).c_str(), getString(eCaption).c_str());
}

// Find

void ZArticleHolderWindow::ShowFindWord() {
    WithArticle(*this, [&](MSWinArticle& sArticle) {
        // One dialog at a time: while one is open, a further call changes nothing, and the article
        // keeps its last hit.
        if (psFindStringDialog)
            return;
        sArticle.ForgetLastHit();
        // Stored before its window is created, because FindNextWord reaches the dialog through
        // this member.
        psFindStringDialog = std::make_unique<FindStringDialog>(*this);
        // A dialog that could not be set up goes, so that the next call may open one.
        if (!Platform::Guarded(false, [&] { return psFindStringDialog->Create(); })) {
            // Create can fail before or after the window exists. Destroying an existing window
            // sends WM_DESTROY, which already calls OnFindDialogClosed; the call below covers a
            // dialog that never had a window. It can therefore run twice for one dialog and must
            // allow for that. The pointer is tested because the dialog may have closed during
            // Create.
            if (psFindStringDialog)
                psFindStringDialog->DestroyWindow();
            OnFindDialogClosed();
        }
    });
}

void ZArticleHolderWindow::FindNextWord() {
    WithArticle(*this, [&](MSWinArticle& sArticle) {
        ART_ASSERT(psFindStringDialog);
        // Without a dialog the word is empty, and the search ends below as it does for an empty
        // edit box, with no message.
        const std::string sWord = psFindStringDialog ? psFindStringDialog->ReadSearchText() : "";
        if (sWord.empty())
            return;

        const FindOutcome eOutcome = sArticle.FindNext(sWord);
        if (eOutcome == FindOutcome::FOUND)
            return;
        // A word that is not found and a word with no further hit get different texts, each with
        // the word put in.
        const StringId eText = eOutcome == FindOutcome::NOT_FOUND ? StringId::FIND_NOT_FOUND
                                                                  : StringId::FIND_NO_OTHER_HIT;
        MessageBox(formatString(eText, sWord).c_str(), sArticle.GetTitle().c_str());
        if (psFindStringDialog) // The reader can close it while the box is open.
            psFindStringDialog->SetFocus();
    });
}

// Requests that end with the host, a printer or a file

void ZArticleHolderWindow::ShowRelatedItems(bool bQuiet) {
    WithArticle(*this, [&](MSWinArticle& sArticle) { sArticle.ShowRelatedItems(bQuiet); });
}

void ZArticleHolderWindow::ShowTableOfContents(bool bQuiet) {
    WithArticle(*this, [&](MSWinArticle& sArticle) { sArticle.ShowTableOfContents(bQuiet); });
}

void ZArticleHolderWindow::NotifyLinkSelection(ZLink& sLink) {
    // The article is not used, but it has to be there: WithArticle supplies that test, stops
    // exceptions and keeps the article alive while the link's command runs.
    WithArticle(*this, [&](MSWinArticle& /*sArticle*/) {
        Reference(sLink.GetCommandString(), 0).Execute();
    });
}

void ZArticleHolderWindow::SetPrintFormat(PageFormat& sFormat) {
    WithArticle(*this, [&](MSWinArticle& sArticle) { sArticle.SetPrintFormat(sFormat); });
}

void ZArticleHolderWindow::Print() {
    // During a print job no article is in use, so a second request does nothing.
    WithArticle(*this, [](MSWinArticle& sArticle) { sArticle.Print(); });
}

void ZArticleHolderWindow::DumpSource(char* pszPath) {
    // Ends in the same function as the developer key D, but takes the path from the host and does
    // not ask for the setting that enables the key.
    WithArticle(*this, [&](MSWinArticle& sArticle) { sArticle.DumpSource(pszPath); });
}
