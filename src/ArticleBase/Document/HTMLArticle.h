#pragma once

#include "ArticleBase/Convert/ConverterArticle.h"
#include "ArticleBase/Display/Viewport.h"
#include "ArticleBase/Document/ArticleFontSize.h"
#include "ArticleBase/Document/ArticleSectionList.h"
#include "ArticleBase/Document/ArticleSettings.h"
#include "ArticleBase/Document/ArticleSource.h"
#include "ArticleBase/Document/PendingPlace.h"
#include "ArticleBase/Document/ScrollState.h"
#include "ArticleBase/Document/SectionMap.h"
#include "ArticleBase/Layout/HiliteRange.h"
#include "ArticleBase/Style/PageFormat.h"
#include "HostLibs/Settings/ZBookmark.h"
#include "Platform/Guarded.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

class ArticleCell;
class DisplayableItem;
class InjectedLinkList;
class LinkGroupInfo;
class TOCFormat;
class TextLine;
struct FindResult;

enum class FindOutcome : uint8_t {
    NOT_FOUND,
    FOUND,
    /// The search came round to the line of the last hit.
    SAME_LINE,
};

/// One open article: its source, the cells it is laid out in, and the view onto them.
///
/// It draws through a Viewport, and reaches the platform only through the virtual operations that
/// do nothing here. Points are view pixels unless they are called document points. An operation
/// that needs laid-out text does nothing before the first paint.
///
/// The host may navigate from inside any command or title that it is sent, so sending one is the
/// last thing that an operation does.
class HTMLArticle : public ConverterArticle {
public:
    explicit HTMLArticle(const ZCmdLine& _sCommand);
    HTMLArticle(const std::string& _sDatabase, int32_t _lUId, const ZMediaDescriptor& _sMedia);
    /// Copies the markup; a size of 0 means up to the terminating zero. A caption has a style and
    /// margins of its own.
    HTMLArticle(const char* _pacText, int32_t _lSize, bool _bCaption = false);

    HTMLArticle(const HTMLArticle&) = delete;
    HTMLArticle& operator=(const HTMLArticle&) = delete;

    // The virtual operations. Their order is part of the library's interface.

    virtual void SearchSelection() {}
    virtual void UpdateCursorAt(int32_t lX, int32_t lY);
    /// Brings the scroll limits and bars up to date with the root cell's size.
    virtual void UpdateExtents(bool bForce);
    /// Keeps the view on its text after content of that height was put above it.
    virtual void OffsetY(int32_t lDelta);
    /// The colour of new highlights, in every article of the process. A value that is no colour is
    /// refused.
    virtual void SetUserHiliteColor(UserHiliteColors::Colors eColor);
    virtual void RemoveUserHilites();
    /// Empties the store: the highlights of all articles.
    virtual void ClearAllUserHilites();
    virtual void SetFontSize(ZArticleFont::FontSizes eSize);
    /// True when the step did some work and wants to be called again at once.
    virtual bool IdleLoadStep();
    /// Takes the position without redrawing; false when it lies beyond the limit. An override
    /// calls this body, and moves its bar when that answers true.
    virtual bool SetScrollPos(int32_t lPos, bool bHorizontal);
    virtual void SetScrollRange(int32_t /*lRange*/, bool /*bHorizontal*/) {}
    virtual int32_t GetScrollRange(bool /*bHorizontal*/) { return 0; }
    virtual void SetScrollPage(int32_t /*lPage*/, bool /*bHorizontal*/) {}
    virtual void ShowScrollBar(bool /*bHorizontal*/) {}
    virtual void HideScrollBar(bool /*bHorizontal*/) {}
    virtual bool IsScrollBarShown(bool /*bHorizontal*/) { return false; }
    /// The opening command, with the label nearest to the top of the view as its anchor.
    virtual ZBookmark GetBookmark();
    virtual uint32_t GetTickCount() { return 0; }
    virtual uint32_t GetTicksPerSecond() { return 0; }
    virtual bool DefersSectionDiscard() { return false; }
    virtual void ReservedHook20() {}
    ~HTMLArticle() override;
    /// Null when the link database has nothing to show for the article.
    virtual InjectedLinkList* CreateInjectedLinkList();
    /// True when a bar's range is the content's size and its page the view's; false when its range
    /// is the largest position.
    virtual bool UsesScrollPage() { return false; }
    /// True, with the point, when the mouse is over the view.
    virtual bool GetCursorPoint(_POINT& /*sPoint*/) { return false; }
    virtual void ShowMessage(const std::string& /*sText*/, const std::string& /*sCaption*/) {}

    // The object: HTMLArticle.cpp

    /// Gives the surface the style sheet, and reformats.
    void AttachViewport(std::unique_ptr<Viewport> psNewViewport);
    /// Applies the font size again, announces the title and resets the view.
    void Reformat();
    /// Discards the layout and reads the idle-loading limits again.
    void Rebuild();
    /// The layout goes without storing anything.
    void DropLayout();

    /// Runs a call of the host or of Windows on the article, and answers whether it ran to its
    /// end. One that fails, as when memory runs out, ends there (Guarded.h), and the article
    /// recovers from it.
    template <class Call>
    bool RunGuarded(Call&& Run) {
        if (Platform::Guarded(std::forward<Call>(Run)))
            return true;
        Platform::Guarded([this] { RecoverFromFailedCall(); });
        return false;
    }
    /// After a call that failed, whose cells may be half made: the layout goes, and the next paint
    /// lays the article out again. The reader's highlights are in the store already. A print job
    /// keeps its layout.
    void RecoverFromFailedCall();

    /// The printer's while the article prints; null before one is attached.
    [[nodiscard]] Viewport* GetViewport() const override;
    /// Null when it could not be read: the article then shows nothing.
    [[nodiscard]] StyleSheet* GetStyleSheet() const override { return psStyleSheet; }
    [[nodiscard]] bool IsCaption() const override { return bCaption; }
    [[nodiscard]] bool IsOk() const { return true; }
    [[nodiscard]] bool IsLowMemMode() const { return sSettings.bLowMemMode; }
    /// True while a PrintLayout lives. The article then ignores all that would scroll, paint or
    /// discard its layout.
    [[nodiscard]] bool IsPrinting() const { return psPrintViewport != nullptr; }
    [[nodiscard]] ZArticleFont::FontSizes GetFontSize() const { return sFontSize.GetSize(); }
    /// The line height of the article's plain text; 0 when it is not known.
    [[nodiscard]] int32_t GetBaseStyle() const;
    /// It has no areas when the style sheet gives no page format.
    [[nodiscard]] const PageFormat& GetPrintFormat() const { return sPrintFormat; }
    void SetPrintFormat(const PageFormat& sFormat) { sPrintFormat = sFormat; }

    // Opening and navigation: ArticleNavigation.cpp

    /// Opens the article that the command names, or moves within the one that is open.
    void Navigate(const ZCmdLine& sCommand);
    /// A command line whose "query" has its hits marked from the next full load on.
    void SetQueryInfo(const std::string& sQueryInfo);
    [[nodiscard]] std::string GetTitle() const;
    void NotifyTitle() const;
    [[nodiscard]] int32_t GetUId() const { return sSource.GetUId(); }
    void SetUId(int32_t lUId) { sSource.SetUId(lUId); }
    /// Null unless a command located the article in the database.
    [[nodiscard]] ZMediaLocation* GetMediaLocation() const { return sSource.GetLocation(); }
    void GoToAnchor(const std::string& sAnchor);
    void GoToOffset(uint32_t nOffset);

    // Sections, the root cell and painting: ArticleLoading.cpp

    void Paint(const RECTANGLE& sUpdateRect);
    [[nodiscard]] bool IsInPaint() const { return bInPaint; }
    /// Null until the first paint, and again whenever the layout has been discarded.
    [[nodiscard]] ArticleCell* GetRootCell() const { return psCell.get(); }
    /// There is a root cell, and it holds every section.
    [[nodiscard]] bool IsLoaded() const;
    /// There is a root cell, and it lacks sections.
    [[nodiscard]] bool IsLoading() const;
    /// Null when the markup has none.
    [[nodiscard]] const TOCFormat* GetOutline();
    /// The section's cell, its layout begun; null when there is no such section or it cannot be
    /// made.
    [[nodiscard]] AvCell* GetSectionCell(int32_t nIndex);
    /// Redraws the part of a document rectangle that lies in the view.
    void InvalidateDocRect(const RECTANGLE& sRect) const;

    // Scrolling: ArticleExtents.cpp, ArticleScrolling.cpp

    void OnViewportSize();
    /// While set, a change of the view's size is only the vertical bar going, and keeps the layout.
    void SetRemovingScrollBar(bool bRemoving) { bRemovingScrollBar = bRemoving; }
    /// The document point at the view's top left corner.
    [[nodiscard]] _POINT GetScrollPos() const { return sScroll.sPos; }
    [[nodiscard]] _POINT GetMaxScrollPos() const { return sScroll.sMax; }
    /// A position of the scroll bar; one outside its range means the end.
    void ScrollTo(int32_t lPosition, bool bHorizontal);
    /// Follows the thumb while it is dragged.
    void TrackScroll(int32_t lPosition, bool bHorizontal);
    void LineScroll(ArtGlobal::Direction eDirection);
    void PixelScroll(ArtGlobal::Direction eDirection, uint32_t nPixels);
    void PageScroll(ArtGlobal::Direction eDirection);
    /// A smooth move scrolls the window's contents where it can, in place of repainting them.
    void SetVerticalPosition(int32_t lY, bool bSmooth);
    /// The view shows the end of the whole article.
    [[nodiscard]] bool IsAtBottom() const;
    /// The view shows the end of what is loaded.
    [[nodiscard]] bool IsBottomVisible() const;

    // Low-memory mode: ArticleLowMemory.cpp

    /// The range of the vertical bar in this mode.
    [[nodiscard]] int32_t GetTotalSize();
    /// The position on that bar of a y in the root cell.
    [[nodiscard]] int32_t GetLoadedTop(int32_t lY) const;

    // The mouse and the selection: ArticleInput.cpp

    /// The innermost item under the point, or null.
    [[nodiscard]] DisplayableItem* HitTest(_POINT sPoint) const;
    void OnClick(_POINT sPoint);
    void OnWordDoubleClick(_POINT sPoint) const;
    /// Starts or extends a drag, and scrolls by a line when the point is above or below the view.
    void ExtendSelection(_POINT sPoint);
    void EndSelection();
    /// Words are selected; the cells of a table do not count.
    [[nodiscard]] bool HasTextSelection() const;
    /// nFormats goes to Viewport::BeginCopy; 0 asks for all of them.
    bool CopySelection(bool bWithCopyright, uint32_t nFormats = 0);

    // Requests to the host: ArticleCommands.cpp. False means that nothing was sent.

    bool CopyToOrviSearch();
    bool CopyToNotebook();
    bool CopyToJournal();
    void ShowRelatedItems(bool bQuiet) const;
    void ShowTableOfContents(bool bQuiet) const;
    /// Null when the article has none.
    [[nodiscard]] InjectedLinkList* GetInjectedLinks() override;

    // The reader's highlights: ArticleHilites.cpp

    [[nodiscard]] static UserHiliteColors::Colors GetUserHiliteColor();
    /// Colours the selected words, or takes their colour away.
    void AddUserHilite(bool bOn);
    bool ShowNextUserHilite();
    /// Writes what the reader has changed to the store. Discarding the layout does so by itself.
    void StoreUserHilites();

    // Find: ArticleFind.cpp

    /// Selects and shows the next occurrence below the last hit's line, or else from the top of the
    /// view, and wraps round at the end.
    FindOutcome FindNext(const std::string& sWord);
    /// The last hit is also forgotten whenever its line is freed.
    void ForgetLastHit() { psLastHitLine = nullptr; }
    bool ShowNextSearchHilite();

    // Developer dumps: ArticleDumps.cpp

    void DumpSource(const char* pszPath);
    void DumpInfo(const char* pszPath, bool bShow);
    void WriteMemoryReport();

private:
    friend class PrintLayout;

    static constexpr bool VERTICAL = false;
    static constexpr bool HORIZONTAL = true;

    HTMLArticle(ArticleSource _sSource, bool _bCaption);

    [[nodiscard]] ItemSize GetViewSize() const;
    void InvalidateView() const;
    void ResetScrollBars();

    void Open(const ZCmdLine& sCommand);
    void GoToPendingPlace();
    void GoToUnloadedAnchor(const std::string& sAnchor);
    [[nodiscard]] std::optional<int32_t> FindUsableSection(const std::string& sName);
    /// Makes the next layout start near the place that the reader is looking at.
    void KeepPlace();

    /// Null when the article has no source or no style sheet.
    [[nodiscard]] HTMLParser* GetParser();
    void BuildSectionList();
    [[nodiscard]] ArtPtr<AvCell> LoadSectionCell(int32_t nIndex);
    void CreateRootCell(int32_t nStartSection = 0);
    /// Stores the highlights first. The sections keep their cells.
    void DestroyRootCell();
    /// The same without storing.
    void DropRootCell();
    /// Replaces the root cell by an empty one that loads outward from another section.
    void RestartRootCell(int32_t nStartSection);
    /// Destroys the root cell and frees the sections' cells.
    void DiscardLayout();
    void FreeSectionCells();
    /// Loads the sections that a view with its top at lY would show.
    void LoadViewAt(int32_t lY);

    void UpdateVerticalExtent();
    void UpdateHorizontalExtent();
    void ShowOrHideVerticalBar();
    /// Lets the view go down to lY even if that leaves it partly empty.
    void MakeRoomFor(int32_t lY);

    [[nodiscard]] bool CanScroll() const;
    void StepScroll(ArtGlobal::Direction eDirection, uint32_t nPixels);
    void StepTo(int32_t lPosition, bool bHorizontal);
    /// Changes the position without redrawing, and answers by how much.
    uint32_t MoveView(ArtGlobal::Direction eDirection, uint32_t nPixels);
    /// In low-memory mode these two load the sections that the move needs.
    void LoadAbove(uint32_t nPixels);
    [[nodiscard]] int32_t LimitToEnd(int32_t lY);

    void ScrollToArticlePosition(int32_t lPosition);
    bool EnsureSectionLoaded(int32_t nSection);
    void ReloadAroundPosition();

    void UpdateCursor(_POINT sPoint) const;
    bool CopyAndSend(const char* pszCommand);

    void OpenUserHiliteStore() const;
    [[nodiscard]] bool KeepsUserHilites() const { return sSettings.bUserHilites && GetUId() != 0; }
    [[nodiscard]] const HiliteRangeList* GetUserHiliteRanges(const std::string& sSection) const;
    static void WriteUserHiliteColor();

    [[nodiscard]] int32_t GetFindStart() const;
    [[nodiscard]] std::optional<FindResult> FindFrom(const std::string& sWord, int32_t lY);
    bool ShowLineAt(std::optional<int32_t> lTop);

    ArticleSettings sSettings;
    ArticleFontSize sFontSize;
    StyleSheet* psStyleSheet = nullptr;
    PageFormat sPrintFormat;
    bool bCaption = false;

    ArticleSource sSource;
    ZBookmark sBookmark;
    std::string sQuery;
    std::shared_ptr<HTMLParser> psParser;
    ArtPtr<TOCFormat> psOutline;
    ArtPtr<InjectedLinkList> psInjectedLinkList;
    const LinkGroupInfo* psLinkGroups = nullptr;

    // The root cell points into the sections' cells, and all cells point at the viewport.
    std::unique_ptr<Viewport> psScreenViewport;
    Viewport* psPrintViewport = nullptr;
    ArticleSectionList sSectionList;
    SectionMap sSectionMap;
    ArtPtr<ArticleCell> psCell;

    ScrollState sScroll;
    PendingPlace sPending;
    const TextLine* psLastHitLine = nullptr;
    bool bFirstPaint = true;
    bool bInPaint = false;
    bool bRemovingScrollBar = false;
};
