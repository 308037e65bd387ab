/*
 * Runs a top-level window that holds the engine's article window above a status line and carries
 * commands between them and the menu. Commands from the engine and from the outline menu meet in
 * dispatch, which gives those that name an article to the article window and shows the others in
 * the status line. The message loop calls DoIdleWork, which drives the window that registered
 * itself last and keeps the caption current. Open has to succeed before commands are dispatched,
 * and WM_DESTROY frees the article and ends the message loop.
 */
#include "HostFrame.h"

#include "MenuIds.h"

#include "ArticleBase/Document/TableOfContents.h"
#include "ArticleBase/Links/ZGroupLink.h"
#include "HostLibs/Files/ZCmdLine.h"
#include "HostLibs/Media/ZMediaLocation.h"

namespace {

constexpr int STATUS_HEIGHT = 20;

/// Links to web addresses come as "article" commands too, but name nothing that the engine can
/// open.
bool NamesAnArticle(const ZCmdLine& sCommand) {
    std::string sWord;
    std::string sValue;
    // FindFirst has to run first, since it fills sWord. A file parameter is enough by itself;
    // without one, locateMedia decides.
    return sCommand.FindFirst(sWord, sValue) && sWord == "article" &&
           (sCommand.Find("file") || locateMedia(sCommand));
}

} // namespace

bool HostFrame::Open(HINSTANCE hProgram) {
    if (!Create(nullptr, "", WS_OVERLAPPEDWINDOW, CRect(40, 40, 860, 780), nullptr))
        return false;
    SetMenu(*this, LoadMenu(hProgram, MAKEINTRESOURCE(ID_MAIN_MENU)));

    // Without SS_NOPREFIX an "&" in a displayed command, as in a web address, would turn into an
    // underline. The empty rectangle is replaced in Arrange.
    sStatusLine.Create("STATIC", "", WS_CHILD | WS_VISIBLE | SS_CENTERIMAGE | SS_NOPREFIX, CRect(),
                       *this);
    sStatusLine.Send(WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)));

    // Made after the status line because Arrange moves both. Arrange is called here since
    // WindowProc leaves size messages to the base class until psArticle is set.
    psArticle.reset(ZArticleChildWindow::Make(*this));
    if (psArticle)
        Arrange();
    return psArticle != nullptr;
}

bool HostFrame::DoIdleWork() {
    const bool bWorked = psIdleWindow && psIdleWindow->DoIdleWork();
    // The article may be gone already: WM_DESTROY frees it, but the loop runs on until it gets the
    // quit message.
    if (psArticle)
        UpdateCaption();
    return bWorked;
}

HWND HostFrame::dispatch(const char* pszCommand, bool /*bFlag*/) {
    if (NamesAnArticle(ZCmdLine(pszCommand))) {
        sStatusLine.SetText("");
        psArticle->AcceptArticleCommand(pszCommand);
    } else {
        sStatusLine.SetText(pszCommand);
    }
    return *this;
}

HWND HostFrame::subDispatch(HWND /*hWindow*/, const char* pszCommand, bool bFlag) {
    return dispatch(pszCommand, bFlag);
}

// Only the latest window is kept. If a second one registers before the first signs off, the
// comparison keeps the second in place. The cast requires that each registered window is a
// ZFrameChildWindow.
void HostFrame::registerChildWindow(CWnd* psWindow, bool bRegister) {
    if (bRegister)
        psIdleWindow = static_cast<ZFrameChildWindow*>(psWindow);
    else if (psIdleWindow == psWindow)
        psIdleWindow = nullptr;
}

LRESULT HostFrame::WindowProc(UINT nMessage, WPARAM nWParam, LPARAM nLParam) {
    if (!psArticle)
        return CWnd::WindowProc(nMessage, nWParam, nLParam);

    switch (nMessage) {
    case WM_SIZE:
        // A minimized window has an empty client area, for which Arrange would compute a split of
        // 0 - 20 = -20.
        if (nWParam != SIZE_MINIMIZED)
            Arrange();
        return 0;
    case WM_SETFOCUS:
        return psArticle->Send(AWM_FOCUS_ARTICLE);
    case WM_INITMENUPOPUP:
        PrepareMenu(reinterpret_cast<HMENU>(nWParam));
        return 0;
    case WM_COMMAND:
        // The low word is the id for menu entries and shortcuts alike; the high word tells them
        // apart.
        RunMenuItem(LOWORD(nWParam));
        return 0;
    case AWM_GROUP_LINK_MENU:
        // Both parameters are pointers to the sender's objects, which must stay valid until the
        // menu has closed and the choice is passed on.
        ShowGroupLinkMenu(*reinterpret_cast<ZGroupLink*>(nLParam),
                          *reinterpret_cast<POINT*>(nWParam));
        return 0;
    case WM_DESTROY:
        // The pointer is null before the article is deleted, so messages that arrive meanwhile
        // already go to the base class.
        psArticle.reset();
        PostQuitMessage(0);
        return 0;
    default:
        return CWnd::WindowProc(nMessage, nWParam, nLParam);
    }
}

void HostFrame::Arrange() {
    const CRect sClient = GetClientRect();
    const int nSplit = sClient.bottom - STATUS_HEIGHT;
    psArticle->MoveWindow(CRect(0, 0, sClient.right, nSplit));
    sStatusLine.MoveWindow(CRect(0, nSplit, sClient.right, sClient.bottom));
}

void HostFrame::UpdateCaption() {
    const char* pszTitle = psArticle->GetTitle();
    std::string sNew = pszTitle && *pszTitle ? std::string(pszTitle) + " - " : "";
    sNew += psArticle->IsLoaded() ? "Article Host" : "Article Host (loading)";
    // This runs with every idle call, so the window's text is set only when it differs.
    if (sNew != sCaption) {
        sCaption = sNew;
        SetText(sCaption.c_str());
    }
}

void HostFrame::PrepareMenu(HMENU hMenu) {
    // The outline's menu is known by the id of its first entry, which the sections and the "No
    // outline" entry both start from.
    if (GetMenuItemID(hMenu, 0) == ID_FIRST_SECTION)
        FillContentsMenu(hMenu);

    const UINT nSize = ID_FONT_SMALL + psArticle->GetFontSize();
    // Colours count from 1 and font sizes from 0, hence the - 1: colour 2 gives 130 + 2 - 1 = 131,
    // the blue entry. RunMenuItem reverses both sums.
    const UINT nColor = ID_COLOR_YELLOW + psArticle->GetUserHiliteColor() - 1;
    CheckMenuRadioItem(hMenu, ID_FONT_SMALL, ID_FONT_LARGE, nSize, MF_BYCOMMAND);
    CheckMenuRadioItem(hMenu, ID_COLOR_YELLOW, ID_COLOR_PINK, nColor, MF_BYCOMMAND);
    EnableMenuItem(hMenu, ID_RELATED_ITEMS, psArticle->HasRelatedItems() ? MF_ENABLED : MF_GRAYED);
}

void HostFrame::FillContentsMenu(HMENU hMenu) {
    while (GetMenuItemCount(hMenu) > 0)
        DeleteMenu(hMenu, 0, MF_BYPOSITION);
    asSectionCommands.clear();

    ZCmdLine sCommand(psArticle->GetBookmark().GetCommand());
    ZBookmarkList* psSections = GetTableOfContentsList(sCommand);
    if (!psSections) {
        AppendMenuA(hMenu, MF_GRAYED, ID_FIRST_SECTION, "No outline");
        return;
    }
    for (const ZBookmark* psSection : *psSections) {
        // The id is taken before the command is stored, so entry 1000 belongs to index 0, 1001 to
        // index 1. The strings are copies and outlast the list released below.
        AppendMenuA(hMenu, MF_STRING, ID_FIRST_SECTION + asSectionCommands.size(),
                    psSection->GetName().c_str());
        asSectionCommands.push_back(psSection->GetCommand());
    }
    ReleaseTableOfContentsList(psSections);
}

void HostFrame::RunMenuItem(UINT nId) {
    switch (nId) {
    case ID_PRINT:
        return psArticle->Print();
    case ID_EXIT:
        return DestroyWindow();
    case ID_COPY:
        return psArticle->CmCopy();
    case ID_FIND:
        return psArticle->ShowFindWord();
    case ID_RELATED_ITEMS:
        return psArticle->ShowRelatedItems(false);
    case ID_ADD_HILITE:
    case ID_REMOVE_HILITE:
        return psArticle->NotifyUserHilite(nId == ID_ADD_HILITE);
    case ID_NEXT_HILITE:
        return psArticle->ShowNextUserHilite();
    case ID_REMOVE_ARTICLE_HILITES:
        return psArticle->NotifyRemoveUserHilite();
    case ID_REMOVE_ALL_HILITES:
        return psArticle->ClearAllUserHilites();
    case ID_FONT_SMALL:
    case ID_FONT_REGULAR:
    case ID_FONT_LARGE:
        return psArticle->SetFontSize(static_cast<ZArticleFont::FontSizes>(nId - ID_FONT_SMALL));
    case ID_COLOR_YELLOW:
    case ID_COLOR_BLUE:
    case ID_COLOR_GREEN:
    case ID_COLOR_PINK:
        return psArticle->SetUserHiliteColor(
            static_cast<UserHiliteColors::Colors>(nId - ID_COLOR_YELLOW + 1));
    default:
        // The lower bound comes first because the subtraction is unsigned. The second test also
        // stops id 1000 while no sections are stored.
        if (nId >= ID_FIRST_SECTION && nId - ID_FIRST_SECTION < asSectionCommands.size())
            dispatch(asSectionCommands[nId - ID_FIRST_SECTION].c_str(), false);
    }
}

void HostFrame::ShowGroupLinkMenu(const ZGroupLink& sGroup, POINT sPlace) {
    HMENU hMenu = CreatePopupMenu();
    // Ids start at 1 because TrackPopupMenu returns 0 when nothing is chosen. The third link has
    // id 3 and is fetched again as GetLink(2). TPM_RETURNCMD returns the id here instead of
    // sending it through RunMenuItem.
    for (uint32_t n = 0; n < sGroup.GetNumberOfLinks(); ++n)
        AppendMenuA(hMenu, MF_STRING, n + 1, sGroup.GetLink(n)->GetName().c_str());
    const int nChoice =
        TrackPopupMenu(hMenu, TPM_RETURNCMD | TPM_NONOTIFY, sPlace.x, sPlace.y, 0, *this, nullptr);
    DestroyMenu(hMenu);

    if (nChoice > 0)
        psArticle->NotifyLinkSelection(*sGroup.GetLink(nChoice - 1));
}
