#pragma once

#include "ArticleBase/Document/HTMLArticle.h"
#include "Platform/Win32.h"

class ArticleWindow;
class ZArticleHolderWindow;
enum class StringId;

/// The article on Windows: its scroll bars are the holder's, and it talks to the reader in message
/// boxes. Without a window these operations do nothing, and every question is answered with no.
class MSWinArticle : public HTMLArticle {
public:
    using HTMLArticle::HTMLArticle;

    /// Gives the article its screen viewport. The window owns the article.
    void AttachWindow(ArticleWindow& sWindow);
    /// The window is being destroyed. The article may live on until its running code has returned,
    /// but it no longer reaches the holder or the highlight store.
    void OnDetach();

    [[nodiscard]] HWND GetArticleWindowHandle() const;

    /// Runs the print dialog and the whole job.
    void Print();
    /// From the moment Print has a printer until the job's last page, while the progress dialog
    /// may run the host's code, the job has the article to itself: the host's calls and the
    /// window's messages leave it alone, and open no other in its place. Unlike IsPrinting(),
    /// which says whose layout the article has, this holds also before the pages are laid out.
    [[nodiscard]] bool IsInPrintJob() const { return bInPrintJob; }

    /// Sends the selected words to the host's search, and leaves the clipboard empty.
    void SearchSelection() override;
    void RemoveUserHilites() override;
    void ClearAllUserHilites() override;
    bool IdleLoadStep() override;
    bool SetScrollPos(int32_t lPos, bool bHorizontal) override;
    void SetScrollRange(int32_t lRange, bool bHorizontal) override;
    int32_t GetScrollRange(bool bHorizontal) override;
    void SetScrollPage(int32_t lPage, bool bHorizontal) override;
    void ShowScrollBar(bool bHorizontal) override;
    void HideScrollBar(bool bHorizontal) override;
    bool IsScrollBarShown(bool bHorizontal) override;
    uint32_t GetTickCount() override;
    uint32_t GetTicksPerSecond() override;
    bool UsesScrollPage() override;
    bool GetCursorPoint(_POINT& sPoint) override;
    void ShowMessage(const std::string& sText, const std::string& sCaption) override;

    virtual bool IsValid() { return IsOk(); }
    /// Moves the bar's thumb, and not the view.
    virtual void ScrollBarToEnd(bool bHorizontal);
    // These two tell the reader when there is no further one.
    virtual bool ShowNextUserHilite();
    virtual bool ShowNextSearchHilite();

private:
    [[nodiscard]] ZArticleHolderWindow* GetHolder() const;
    /// Null while printing: the bars go on describing the screen.
    [[nodiscard]] ZArticleHolderWindow* GetHolderForBars() const;
    [[nodiscard]] bool Confirm(StringId eQuestion, StringId eCaption) const;

    ArticleWindow* psArticleWindow = nullptr;
    /// Unlike IsPrinting(), also true while the print dialog is open.
    bool bInPrintCall = false;
    bool bInPrintJob = false;
};
