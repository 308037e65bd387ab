#pragma once

#include "ArticleBase/Foundation/ArtAlloc.h"
#include "Windows/ArticleScrollBar.h"
#include "Windows/LibraryCall.h"
#include "Windows/ZArticleChildWindow.h"

#include <functional>
#include <memory>
#include <new>
#include <string>

class ArticleWindow;
class FindStringDialog;
class MSWinArticle;
class ZGroupLink;
enum class StringId;

/// The window that the host holds. Inside it lie the article window, which is replaced with each
/// article, and the scroll bars.
class ZArticleHolderWindow final : public ZArticleChildWindow, public LibraryCall::Deferrable {
public:
    ZArticleHolderWindow();
    ~ZArticleHolderWindow() override;

    /// The host's delete destroys the window at once, and the object when none of the library's
    /// code is running any more.
    static void operator delete(ZArticleHolderWindow* psHolder, std::destroying_delete_t);

    /// Creates the window over the parent's client area.
    bool Create(const CWnd& sParent);

    // The host's operations: HolderOperations.cpp

    void AcceptArticleUId(long lUId) override;
    void SetArticleUId(long lUId) override;
    void SetDatabase(const std::string& sDatabaseName) override { psDB = &sDatabaseName; }
    ZMediaLocation* GetMediaLocation() override;
    void AcceptCaption(const ArticleText& sText) override;
    void AcceptArticleCommand(const char* pszCommand) override;
    void SetQueryInfo(unsigned long, unsigned long, const char* pszQueryInfo) override;
    void Print() override;
    int GetBaseStyle() override;
    HWND GetArticleWindowHandle() override;
    const char* GetTitle() override;
    void PageScroll(long lDirection) override;
    bool IsAtTop() override;
    bool ReservedQuery() override { return false; }
    void ScrollTo(long lPosition) override;
    void PixelScroll(ArtGlobal::Direction eDirection, unsigned long nPixels) override;
    void SuppressScrollBars(bool bSuppress) override { bSuppressScrollBars = bSuppress; }
    void SetBackgroundColor(unsigned long nColor) override { nBackground = nColor; }
    void ShowRelatedItems(bool bQuiet) override;
    void ShowTableOfContents(bool bQuiet) override;
    void SetFontSize(ZArticleFont::FontSizes eSize) override;
    ZArticleFont::FontSizes GetFontSize() override;
    ZBookmark GetBookmark() override;
    void NotifyUserHilite(bool bOn) override;
    void NotifyRemoveUserHilite() override;
    void SetUserHiliteColor(UserHiliteColors::Colors eColor) override;
    UserHiliteColors::Colors GetUserHiliteColor() override;
    void ShowNextUserHilite() override;
    void ClearAllUserHilites() override;
    void ShowNextSearchHilite() override;
    void CmCopy() override;
    void CopyToOrviSearch() override;
    void CopyToNotebook() override;
    void CopyToJournal() override;
    void ShowFindWord() override;
    void FindNextWord() override;
    bool HasOutline() override;
    bool HasRelatedItems() override;
    long GetUId() override;
    StyleSheet* GetStyleSheet() override;
    void SetPrintFormat(PageFormat& sFormat) override;
    void NotifyLinkSelection(ZLink& sLink) override;
    bool IsBottomVisible() override;
    bool IsLoaded() override;
    void DumpSource(char* pszPath) override;

    // For the windows inside, and their article.

    void SendPointToParent(const POINT& sScreenPoint) const;
    void ShowGroupLinkMenu(ZGroupLink* psLink, POINT* psScreenPoint) const;
    void NotifyParentText(const std::string& sText) const;

    /// Null while none is shown.
    [[nodiscard]] MSWinArticle* GetArticle() const;
    /// While the article prints, the job has it to itself: the host's operations and messages
    /// leave it alone, and open no other.
    [[nodiscard]] bool IsInPrintJob() const;
    [[nodiscard]] ArticleScrollBar& GetScrollBar(bool bHorizontal) {
        return bHorizontal ? sHScrollBar : sVScrollBar;
    }

    void OnArticleWindowDestroyed(const ArticleWindow& sWindow);
    void OnFindDialogClosed();

protected:
    LRESULT WindowProc(UINT nMessage, WPARAM nWParam, LPARAM nLParam) override;

private:
    /// Shows the article that sMake makes in place of the one shown, unless that one is printing.
    void AttachArticle(const std::function<ArtPtr<MSWinArticle>()>& sMake);
    /// Creates the window of the article just attached, and fits the holder to it.
    void ShowArticleWindow();
    void CloseArticle();
    void RecalcLayout();
    void ShowScrollBar(bool bHorizontal);
    void HideScrollBar(bool bHorizontal);
    void EraseBackground(HDC hDC) const;
    void FocusArticleWindow() const;
    LRESULT ForwardToArticleWindow(UINT nMessage, WPARAM nWParam, LPARAM nLParam) const;
    /// Tells the reader to select something first; the caption says what failed.
    void ShowErrorMessage(StringId eCaption) const;

    std::unique_ptr<ArticleWindow> psArticleWindow;
    ArticleScrollBar sVScrollBar{*this, false};
    ArticleScrollBar sHScrollBar{*this, true};
    std::unique_ptr<FindStringDialog> psFindStringDialog;
    bool bSuppressScrollBars = false;
    COLORREF nBackground = GetSysColor(COLOR_WINDOW);
    const std::string* psDB = nullptr;
    std::string sTitle;
};
