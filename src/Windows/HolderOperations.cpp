// The operations of ZArticleChildWindow, as the holder carries them out.

#include "Windows/ZArticleHolderWindow.h"

#include "ArticleBase/Links/Reference.h"
#include "HostLibs/Files/ZCmdLine.h"
#include "HostLibs/Links/ZLink.h"
#include "HostLibs/Media/ZMediaDescriptor.h"
#include "HostLibs/Strings/StringTable.h"
#include "Platform/Assert.h"
#include "Platform/Text.h"
#include "Windows/ArticleWindow.h"
#include "Windows/ConstructArticle.h"
#include "Windows/FindStringDialog.h"
#include "Windows/LibraryCall.h"
#include "Windows/MSWinArticle.h"

namespace {

/// Points to the holder's article, if it has one, and keeps both alive whatever the host does.
/// An article that is printing is out of the host's reach.
class ArticleInUse {
public:
    explicit ArticleInUse(const ZArticleHolderWindow& _sHolder)
        : psArticle(_sHolder.IsPrinting() ? nullptr : _sHolder.GetArticle()) {}

    explicit operator bool() const { return psArticle; }
    MSWinArticle* operator->() const { return psArticle; }

private:
    LibraryCall sCall;
    MSWinArticle* psArticle;
};

} // namespace

// Opening

void ZArticleHolderWindow::AcceptArticleUId(long lUId) {
    ART_ASSERT(psDB);
    if (psDB)
        AttachArticle([&] { return ArtNew<MSWinArticle>(*psDB, lUId, ZMediaDescriptor::ARTICLE); });
}

void ZArticleHolderWindow::AcceptCaption(const ArticleText& sText) {
    AttachArticle([&] { return ArtNew<MSWinArticle>(sText.pszText, sText.nSize, true); });
}

void ZArticleHolderWindow::AcceptArticleCommand(const char* pszCommand) {
    const std::string sCommand(Platform::ViewOf(pszCommand));
    if (const ArticleInUse psArticle{*this}) {
        psArticle->Navigate(ZCmdLine(sCommand));
        RecalcLayout();
    } else {
        AttachArticle([&] { return ArtPtr<MSWinArticle>(ConstructArticle(sCommand)); });
    }
}

void ZArticleHolderWindow::SetArticleUId(long lUId) {
    if (const ArticleInUse psArticle{*this})
        psArticle->SetUId(lUId);
}

void ZArticleHolderWindow::SetQueryInfo(unsigned long, unsigned long, const char* pszQueryInfo) {
    if (const ArticleInUse psArticle{*this})
        psArticle->SetQueryInfo(std::string(Platform::ViewOf(pszQueryInfo)));
}

// Questions

HWND ZArticleHolderWindow::GetArticleWindowHandle() {
    return psArticleWindow ? psArticleWindow->GetSafeHwnd() : nullptr;
}

const char* ZArticleHolderWindow::GetTitle() {
    const ArticleInUse psArticle{*this};
    if (!psArticle)
        return nullptr;
    sTitle = psArticle->GetTitle();
    return sTitle.c_str();
}

long ZArticleHolderWindow::GetUId() {
    const ArticleInUse psArticle{*this};
    return psArticle ? psArticle->GetUId() : 0;
}

ZMediaLocation* ZArticleHolderWindow::GetMediaLocation() {
    const ArticleInUse psArticle{*this};
    return psArticle ? psArticle->GetMediaLocation() : nullptr;
}

StyleSheet* ZArticleHolderWindow::GetStyleSheet() {
    const ArticleInUse psArticle{*this};
    return psArticle ? psArticle->GetStyleSheet() : nullptr;
}

int ZArticleHolderWindow::GetBaseStyle() {
    const ArticleInUse psArticle{*this};
    return psArticle ? psArticle->GetBaseStyle() : 0;
}

ZBookmark ZArticleHolderWindow::GetBookmark() {
    const ArticleInUse psArticle{*this};
    return psArticle ? psArticle->GetBookmark() : ZArticleChildWindow::GetBookmark();
}

bool ZArticleHolderWindow::HasOutline() {
    const ArticleInUse psArticle{*this};
    return psArticle && psArticle->GetOutline();
}

bool ZArticleHolderWindow::HasRelatedItems() {
    const ArticleInUse psArticle{*this};
    return psArticle && psArticle->GetInjectedLinks();
}

bool ZArticleHolderWindow::IsLoaded() {
    const ArticleInUse psArticle{*this};
    return psArticle && psArticle->IsLoaded();
}

// The view

bool ZArticleHolderWindow::IsAtTop() {
    const ArticleInUse psArticle{*this};
    return psArticle && psArticle->GetScrollPos().Y == 0;
}

bool ZArticleHolderWindow::IsBottomVisible() {
    const ArticleInUse psArticle{*this};
    return psArticle && psArticle->IsBottomVisible();
}

void ZArticleHolderWindow::PageScroll(long lDirection) {
    const ArticleInUse psArticle{*this};
    if (psArticle && (lDirection == ArtGlobal::UP || lDirection == ArtGlobal::DOWN))
        psArticle->PageScroll(static_cast<ArtGlobal::Direction>(lDirection));
}

void ZArticleHolderWindow::ScrollTo(long lPosition) {
    if (const ArticleInUse psArticle{*this})
        psArticle->ScrollTo(lPosition, false);
}

void ZArticleHolderWindow::PixelScroll(ArtGlobal::Direction eDirection, unsigned long nPixels) {
    if (const ArticleInUse psArticle{*this})
        psArticle->PixelScroll(eDirection, nPixels);
}

void ZArticleHolderWindow::SetFontSize(ZArticleFont::FontSizes eSize) {
    if (const ArticleInUse psArticle{*this})
        psArticle->SetFontSize(eSize);
}

ZArticleFont::FontSizes ZArticleHolderWindow::GetFontSize() {
    const ArticleInUse psArticle{*this};
    return psArticle ? psArticle->GetFontSize() : ZArticleChildWindow::GetFontSize();
}

// Highlights

void ZArticleHolderWindow::NotifyUserHilite(bool bOn) {
    const ArticleInUse psArticle{*this};
    if (!psArticle)
        return;
    if (psArticle->HasTextSelection())
        psArticle->AddUserHilite(bOn);
    else if (bOn)
        ShowErrorMessage(StringId::ADD_HILITE_FAILED);
    else
        MessageBox(getString(StringId::REMOVE_HILITE_FAILED).c_str(),
                   getString(StringId::REMOVE_HILITE_FAILED_CAPTION).c_str());
}

void ZArticleHolderWindow::NotifyRemoveUserHilite() {
    if (const ArticleInUse psArticle{*this})
        psArticle->RemoveUserHilites();
}

void ZArticleHolderWindow::ClearAllUserHilites() {
    if (const ArticleInUse psArticle{*this})
        psArticle->ClearAllUserHilites();
}

void ZArticleHolderWindow::SetUserHiliteColor(UserHiliteColors::Colors eColor) {
    if (const ArticleInUse psArticle{*this})
        psArticle->SetUserHiliteColor(eColor);
}

UserHiliteColors::Colors ZArticleHolderWindow::GetUserHiliteColor() {
    return GetArticle() ? HTMLArticle::GetUserHiliteColor()
                        : ZArticleChildWindow::GetUserHiliteColor();
}

void ZArticleHolderWindow::ShowNextUserHilite() {
    if (const ArticleInUse psArticle{*this})
        psArticle->ShowNextUserHilite();
}

void ZArticleHolderWindow::ShowNextSearchHilite() {
    if (const ArticleInUse psArticle{*this})
        psArticle->ShowNextSearchHilite();
}

// Copying

void ZArticleHolderWindow::CmCopy() {
    const ArticleInUse psArticle{*this};
    if (psArticle && !psArticle->CopySelection(true))
        ShowErrorMessage(StringId::COPY_FAILED);
}

void ZArticleHolderWindow::CopyToOrviSearch() {
    const ArticleInUse psArticle{*this};
    if (psArticle && !psArticle->CopyToOrviSearch())
        ShowErrorMessage(StringId::COPY_TO_SEARCH_FAILED);
}

void ZArticleHolderWindow::CopyToNotebook() {
    const ArticleInUse psArticle{*this};
    if (psArticle && !psArticle->CopyToNotebook())
        ShowErrorMessage(StringId::COPY_TO_NOTEBOOK_FAILED);
}

void ZArticleHolderWindow::CopyToJournal() {
    const ArticleInUse psArticle{*this};
    if (psArticle && !psArticle->CopyToJournal())
        ShowErrorMessage(StringId::COPY_TO_JOURNAL_FAILED);
}

void ZArticleHolderWindow::ShowErrorMessage(StringId eCaption) const {
    MessageBox(getString(StringId::SELECT_TEXT_FIRST).c_str(), getString(eCaption).c_str());
}

// Find

void ZArticleHolderWindow::ShowFindWord() {
    const ArticleInUse psArticle{*this};
    if (!psArticle || psFindStringDialog)
        return;
    psArticle->ForgetLastHit();
    psFindStringDialog = std::make_unique<FindStringDialog>(*this);
    if (!psFindStringDialog->Create())
        OnFindDialogClosed();
}

void ZArticleHolderWindow::FindNextWord() {
    const ArticleInUse psArticle{*this};
    if (!psArticle)
        return;
    ART_ASSERT(psFindStringDialog);
    const std::string sWord = psFindStringDialog ? psFindStringDialog->ReadSearchText() : "";
    if (sWord.empty())
        return;

    const FindOutcome eOutcome = psArticle->FindNext(sWord);
    if (eOutcome == FindOutcome::FOUND)
        return;
    const StringId eText =
        eOutcome == FindOutcome::NOT_FOUND ? StringId::FIND_NOT_FOUND : StringId::FIND_NO_OTHER_HIT;
    MessageBox(formatString(eText, sWord).c_str(), psArticle->GetTitle().c_str());
    if (psFindStringDialog) // The reader can close it while the box is open.
        psFindStringDialog->SetFocus();
}

// Requests that end with the host, a printer or a file

void ZArticleHolderWindow::ShowRelatedItems(bool bQuiet) {
    if (const ArticleInUse psArticle{*this})
        psArticle->ShowRelatedItems(bQuiet);
}

void ZArticleHolderWindow::ShowTableOfContents(bool bQuiet) {
    if (const ArticleInUse psArticle{*this})
        psArticle->ShowTableOfContents(bQuiet);
}

void ZArticleHolderWindow::NotifyLinkSelection(ZLink& sLink) {
    if (const ArticleInUse psArticle{*this})
        Reference(sLink.GetCommandString(), 0).Execute();
}

void ZArticleHolderWindow::SetPrintFormat(PageFormat& sFormat) {
    if (const ArticleInUse psArticle{*this})
        psArticle->SetPrintFormat(sFormat);
}

void ZArticleHolderWindow::Print() {
    if (const ArticleInUse psArticle{*this})
        psArticle->Print();
}

void ZArticleHolderWindow::DumpSource(char* pszPath) {
    if (const ArticleInUse psArticle{*this})
        psArticle->DumpSource(pszPath);
}
