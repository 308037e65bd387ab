#pragma once

#include "ArticleBase/Display/ItemCodes.h"
#include "ArticleBase/Document/ReaderChoices.h"
#include "HostLibs/Settings/ZBookmark.h"
#include "WindowClasses/CWnd.h"
#include "Windows/ArticleMessages.h"
#include "Windows/ArticleText.h"

#include <string>

struct PageFormat;
class StyleSheet;
class ZLink;
struct ZMediaLocation;

/// The window in which a host shows an article, and all that the host can ask of it.
///
/// While no article is shown, an operation on the article does nothing and answers as this class's
/// own bodies do, mostly false, null or 0; so does one that runs out of memory, and no exception
/// reaches the host. What fails is told to the reader in a message box. The host may open another
/// article, or destroy and delete the window, at any time: also from inside a call that the library
/// makes. Only while the article prints is it out of reach: the operations on it do nothing, as
/// without an article, and none opens another; the window may still go.
///
/// The order of the virtual operations is part of the binary interface.
class ARTICLE_API ZArticleChildWindow : public CWnd {
public:
    /// A new window over the parent's whole client area, which the host deletes; null when it could
    /// not be created. The parent object need not outlive the call.
    [[nodiscard]] static ZArticleChildWindow* Make(CWnd& sParent);

    ZArticleChildWindow();
    ~ZArticleChildWindow() override;

    /// Opens an article of the database that SetDatabase named.
    virtual void AcceptArticleUId(long lUId);
    /// Gives the article another id, without loading anything.
    virtual void SetArticleUId(long lUId);
    /// The string is kept by address, not copied: it must outlive every AcceptArticleUId.
    virtual void SetDatabase(const std::string& sDatabaseName) = 0;
    /// The article's own; null unless a command located it in a database.
    virtual ZMediaLocation* GetMediaLocation();
    /// Opens markup from memory, in the caption's style and margins.
    virtual void AcceptCaption(const ArticleText& sText) = 0;
    /// Opens the article that the command names. One that names the article shown, the same
    /// article of the database or the same stretch of the same file, only moves the view.
    virtual void AcceptArticleCommand(const char* pszCommand) = 0;
    /// A command line with "dbinfo" and "query". The two numbers are not used.
    virtual void SetQueryInfo(unsigned long, unsigned long, const char* pszQueryInfo) = 0;
    /// Shows the system's print dialog and prints the pages, with a dialog that tells the page and
    /// can stop the job; returns when the job is done, stopped or refused. Meanwhile the frame is
    /// disabled and only the dialogs take messages. Nothing is printed without a style sheet.
    virtual void Print() = 0;
    /// The line height of the article's plain text, in pixels; 0 without a style sheet.
    virtual int GetBaseStyle() = 0;
    /// The inner window, in which the article is drawn.
    virtual HWND GetArticleWindowHandle() = 0;
    /// Empty for an article that has no title: only one that a command locates in a database has
    /// one. Null without an article. Valid until the next call, or until another article is opened.
    virtual const char* GetTitle() = 0;

    /// 0 scrolls a page up, 1 a page down.
    virtual void PageScroll(long lDirection) = 0;
    /// The view shows the article's top.
    virtual bool IsAtTop() = 0;
    /// Always false.
    virtual bool ReservedQuery() = 0;
    /// Scrolls the view to start at that pixel of the article, counted from its top, as far as the
    /// article goes; in low-memory mode the position is one in the article's text, characters from
    /// its start. Not a position of the vertical bar, which past 32,767 pixels counts steps of
    /// several pixels. GetBookmark keeps the reader's place.
    virtual void ScrollTo(long lPosition);
    /// Scrolls by so many pixels, as far as the article goes.
    virtual void PixelScroll(ArtGlobal::Direction eDirection, unsigned long nPixels);
    /// While set, no scroll bar is created; those that exist stay.
    virtual void SuppressScrollBars(bool bSuppress);
    /// The COLORREF of what the article does not cover. Opening an article sets its style sheet's.
    virtual void SetBackgroundColor(unsigned long nColor);

    // These two send the host a command, which is marked as quiet if asked. Related items need an
    // article with an id, the table of contents one that a command located in a database; for
    // another article nothing is sent.
    virtual void ShowRelatedItems(bool bQuiet);
    virtual void ShowTableOfContents(bool bQuiet);

    /// The size is remembered for all later articles. Without an article this does nothing, and
    /// the next article opens at the size that was stored before.
    virtual void SetFontSize(ZArticleFont::FontSizes eSize);
    /// Regular without an article.
    virtual ZArticleFont::FontSizes GetFontSize();
    /// Its command opens the article at the label nearest to the top of the view.
    virtual ZBookmark GetBookmark();

    /// Highlights the selected words, or takes their highlight away; either ends the selection.
    virtual void NotifyUserHilite(bool bOn);
    /// Removes this article's highlights, after asking the reader.
    virtual void NotifyRemoveUserHilite();
    /// The colour of new highlights, in every window. A value that is no colour is refused.
    virtual void SetUserHiliteColor(UserHiliteColors::Colors eColor);
    virtual UserHiliteColors::Colors GetUserHiliteColor();
    /// Scrolls to the next highlight below the view; tells the reader when there is none.
    virtual void ShowNextUserHilite();
    /// Removes the highlights of all articles, after asking the reader.
    virtual void ClearAllUserHilites();
    /// Scrolls to the next hit of the query of SetQueryInfo; tells the reader when there is none.
    virtual void ShowNextSearchHilite();

    /// Copies the selection to the clipboard, as CF_TEXT and as "Rich Text Format".
    virtual void CmCopy();
    /// Sends the selection to the host's search.
    virtual void CopyToOrviSearch();
    // These two copy the selection, and send the host a command to paste it.
    virtual void CopyToNotebook();
    virtual void CopyToJournal();

    /// Opens the find dialog.
    virtual void ShowFindWord();
    /// Finds the text of the find dialog, which must be open.
    virtual void FindNextWord();

    /// The article's markup has an outline, which GetTableOfContentsList gives as bookmarks.
    virtual bool HasOutline();
    /// The link database gives the article injected links.
    virtual bool HasRelatedItems();
    /// 0 for an article without an id.
    virtual long GetUId();
    /// Null without an article, and when the style sheet could not be read: the window then shows
    /// its background alone.
    virtual StyleSheet* GetStyleSheet();
    /// The article takes a copy, and prints with it in place of its style sheet's format.
    virtual void SetPrintFormat(PageFormat& sFormat);
    /// Sends the host the link's command: the reader chose it from a group link's menu.
    virtual void NotifyLinkSelection(ZLink& sLink);
    /// The view shows the end of what is laid out.
    virtual bool IsBottomVisible();
    /// The whole article is laid out.
    virtual bool IsLoaded();
    /// Writes the article's markup to a file.
    virtual void DumpSource(char* pszPath);
};
