// A host written from the README and the host's guide alone, whose dispatch is the guide's for a
// host with one window. It shows an article from a subfolder, with a picture beside it, as a file
// and as an article of a database, follows an anchor in it, a link to a web address and a link out
// of it, and checks at each step what a reader would see. It writes what it found to PlainHost.log
// beside itself, and ends with 1 when anything was wrong.
//
// This file includes <windows.h> before the library's headers; HeadersFirst.cpp does the opposite.

#include <windows.h>

#include "HostLibs/Files/ZCmdLine.h"
#include "HostLibs/Frame/ZAppFrameAPI.h"
#include "HostLibs/Media/ZMediaLocation.h"
#include "Windows/ArticleMessages.h"
#include "Windows/ZArticleChildWindow.h"
#include "Windows/ZFrameChildWindow.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

bool CheckHeadersFirst(std::string& sFailure);

namespace {

constexpr COLORREF PICTURE = RGB(20, 120, 90);
// The installed style sheet's background and its colours of links.
constexpr COLORREF PAPER = RGB(255, 253, 247);
constexpr COLORREF LINKS[] = {RGB(0, 92, 170), RGB(160, 72, 20)};
const char* const HOST_NAME = "Plain host";

std::FILE* psLog = nullptr;
int nFailures = 0;

void Check(bool bHolds, const std::string& sWhat) {
    std::fprintf(psLog, "%s: %s\n", bHolds ? "ok" : "FAILED", sWhat.c_str());
    nFailures += !bHolds;
}

/// A picture of one colour, as a 24-bit BMP file.
void WritePicture(const std::string& sPath, int nSize, COLORREF nColor) {
    const int nRowBytes = (nSize * 3 + 3) & ~3;
    BITMAPFILEHEADER sFile{};
    BITMAPINFOHEADER sInfo{};
    sInfo.biSize = sizeof(sInfo);
    sInfo.biWidth = nSize;
    sInfo.biHeight = nSize;
    sInfo.biPlanes = 1;
    sInfo.biBitCount = 24;
    sInfo.biSizeImage = static_cast<DWORD>(nRowBytes * nSize);
    sFile.bfType = 0x4D42;
    sFile.bfOffBits = sizeof(sFile) + sizeof(sInfo);
    sFile.bfSize = sFile.bfOffBits + sInfo.biSizeImage;

    std::string sRow(static_cast<size_t>(nRowBytes), '\0');
    for (int nX = 0; nX < nSize; ++nX) {
        sRow[3 * nX] = static_cast<char>(GetBValue(nColor));
        sRow[3 * nX + 1] = static_cast<char>(GetGValue(nColor));
        sRow[3 * nX + 2] = static_cast<char>(GetRValue(nColor));
    }
    std::ofstream sOut(sPath, std::ios::binary);
    sOut.write(reinterpret_cast<const char*>(&sFile), sizeof(sFile));
    sOut.write(reinterpret_cast<const char*>(&sInfo), sizeof(sInfo));
    for (int nY = 0; nY < nSize; ++nY)
        sOut << sRow;
}

/// Two articles in a folder of their own, the first long enough to need scrolling, and a database
/// in that folder that holds the first under a title.
void WriteArticles(const std::string& sProgramFolder, const std::string& sFolder) {
    std::ofstream(sProgramFolder + "\\ArticleEngine.ini")
        << "[Media]\nDatabases=Shore\n[Database:Shore]\nTag=sh\nDataPath=articles\n";
    CreateDirectoryA(sFolder.c_str(), nullptr);
    std::ofstream(sFolder + "\\media.txt") << "uid=1 md=ART file=tides.htm title=\"Sea tides\"\n";
    WritePicture(sFolder + "\\sea.bmp", 40, PICTURE);

    std::string sTides = "<HTML><TITLE>Tides</TITLE><P><A HREF=\"http://tides.invalid/\">Tides "
                         "on the web</A><H1>Tides</H1>"
                         "<IMG SRC=\"sea.bmp\" ALIGN=LEFT><P>The sea rises and falls twice a day. "
                         "<A TXRREF=\"article file=moon.htm\">The Moon</A> pulls it.";
    for (int nParagraph = 0; nParagraph < 60; ++nParagraph)
        sTides += "<P>Paragraph " + std::to_string(nParagraph) + " of the tides.";
    sTides += "<A NAME=end></A><P>The end.</HTML>";
    std::ofstream(sFolder + "\\tides.htm") << sTides;
    std::ofstream(sFolder + "\\moon.htm") << "<HTML><P>The Moon goes round.</HTML>";
}

/// A link to a web address comes as "article url=...", which names nothing that the window can
/// open: passed on, it would replace the article with an empty page. Only a command with a file,
/// or one that a database locates, opens an article.
bool NamesAnArticle(const char* pszCommand) {
    const ZCmdLine sCommand(pszCommand);
    std::string sWord;
    std::string sValue;
    return sCommand.FindFirst(sWord, sValue) && sWord == "article" &&
           (sCommand.Find("file") || locateMedia(sCommand));
}

struct Frame : ZAppFrameAPI {
    HWND hWindow = nullptr;
    std::vector<CWnd*> apsChildren;
    std::unique_ptr<ZArticleChildWindow> psArticle;
    std::vector<std::string> asOwnCommands;

    const char* getCopyright() override { return "(c) Plain host"; }

    HWND dispatch(const char* pszCommand, bool) override {
        if (NamesAnArticle(pszCommand))
            Open(pszCommand);
        else
            RunOwnCommand(pszCommand);
        return nullptr;
    }

    /// The rest are the host's to carry out, or to drop.
    void RunOwnCommand(const char* pszCommand) { asOwnCommands.emplace_back(pszCommand); }

    HWND subDispatch(HWND, const char* pszCommand, bool bFlag) override {
        return dispatch(pszCommand, bFlag);
    }

    void registerChildWindow(CWnd* psWindow, bool bRegister) override {
        if (bRegister)
            apsChildren.push_back(psWindow);
        else
            std::erase(apsChildren, psWindow);
    }

    /// AWM_TITLE does not come for an article without a title, so the caption follows GetTitle.
    void Open(const char* pszCommand) {
        psArticle->AcceptArticleCommand(pszCommand);
        ShowTitle(psArticle->GetTitle());
    }

    void ShowTitle(const char* pszTitle) const {
        SetWindowTextA(hWindow, pszTitle && *pszTitle ? pszTitle : HOST_NAME);
    }

    bool DoIdleWork() const {
        return std::ranges::any_of(apsChildren, [](CWnd* psChild) {
            return static_cast<ZFrameChildWindow*>(psChild)->DoIdleWork();
        });
    }
};

Frame sFrame;

LRESULT CALLBACK FrameProc(HWND hWindow, UINT nMessage, WPARAM nWParam, LPARAM nLParam) {
    switch (nMessage) {
    case AWM_TITLE:
        sFrame.ShowTitle(reinterpret_cast<const char*>(nLParam));
        return 0;
    case WM_SIZE:
        if (sFrame.psArticle)
            MoveWindow(*sFrame.psArticle, 0, 0, LOWORD(nLParam), HIWORD(nLParam), TRUE);
        return 0;
    default:
        return DefWindowProc(hWindow, nMessage, nWParam, nLParam);
    }
}

/// The message loop of the guide, until the condition holds or the time has gone.
template <class Condition>
bool RunUntil(Condition sCondition, ULONGLONG nPatience = 10'000) {
    const ULONGLONG nEnd = GetTickCount64() + nPatience;
    MSG sMessage{};
    while (!sCondition() && GetTickCount64() < nEnd) {
        if (PeekMessage(&sMessage, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&sMessage);
            DispatchMessage(&sMessage);
        } else if (!sFrame.DoIdleWork()) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        }
    }
    return sCondition();
}

/// What the article window shows, row by row from the top.
std::vector<COLORREF> GetPixels() {
    const HWND hArticle = sFrame.psArticle->GetArticleWindowHandle();
    RECT sClient{};
    GetClientRect(hArticle, &sClient);
    const int nWidth = sClient.right;
    const int nHeight = sClient.bottom;
    std::vector<COLORREF> anPixels(static_cast<size_t>(nWidth) * nHeight);
    if (anPixels.empty())
        return anPixels;

    const HDC hWindowDC = GetDC(hArticle);
    const HDC hMemoryDC = CreateCompatibleDC(hWindowDC);
    const HBITMAP hBitmap = CreateCompatibleBitmap(hWindowDC, nWidth, nHeight);
    const HGDIOBJ hOld = SelectObject(hMemoryDC, hBitmap);
    BitBlt(hMemoryDC, 0, 0, nWidth, nHeight, hWindowDC, 0, 0, SRCCOPY);
    SelectObject(hMemoryDC, hOld);
    BITMAPINFO sInfo{};
    sInfo.bmiHeader = {sizeof(BITMAPINFOHEADER), nWidth, -nHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    GetDIBits(hMemoryDC, hBitmap, 0, static_cast<UINT>(nHeight), anPixels.data(), &sInfo,
              DIB_RGB_COLORS);
    DeleteObject(hBitmap);
    DeleteDC(hMemoryDC);
    ReleaseDC(hArticle, hWindowDC);
    // The rows hold blue, green and red from the low byte up, a COLORREF red, green and blue.
    for (COLORREF& nPixel : anPixels)
        nPixel = RGB(GetBValue(nPixel), GetGValue(nPixel), GetRValue(nPixel));
    return anPixels;
}

/// Whether the article window shows a pixel of the colour.
bool Shows(COLORREF nColor) {
    const std::vector<COLORREF> anPixels = GetPixels();
    return std::ranges::find(anPixels, nColor) != anPixels.end();
}

/// The first pixel of a link, from the top, in the article window; (-1, -1) when none is shown.
POINT FindLink() {
    const HWND hArticle = sFrame.psArticle->GetArticleWindowHandle();
    RECT sClient{};
    GetClientRect(hArticle, &sClient);
    const std::vector<COLORREF> anPixels = GetPixels();
    const auto psLink = std::ranges::find_if(anPixels, [](COLORREF nColor) {
        return std::ranges::find(LINKS, nColor) != std::end(LINKS);
    });
    if (psLink == anPixels.end() || sClient.right == 0)
        return {-1, -1};
    const auto nAt = static_cast<int>(psLink - anPixels.begin());
    return {nAt % sClient.right, nAt / sClient.right};
}

bool HasScrollBar() {
    const HWND hBar = FindWindowExA(*sFrame.psArticle, nullptr, "ScrollBar", nullptr);
    return hBar && IsWindowVisible(hBar);
}

void Click(POINT sAt) {
    const HWND hArticle = sFrame.psArticle->GetArticleWindowHandle();
    const LPARAM nPlace = MAKELPARAM(sAt.x, sAt.y);
    PostMessage(hArticle, WM_MOUSEMOVE, 0, nPlace);
    PostMessage(hArticle, WM_LBUTTONDOWN, MK_LBUTTON, nPlace);
    PostMessage(hArticle, WM_LBUTTONUP, 0, nPlace);
}

std::string GetCaption() {
    char acCaption[256] = {};
    GetWindowTextA(sFrame.hWindow, acCaption, sizeof(acCaption));
    return acCaption;
}

std::string GetProgramFolder() {
    char acPath[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, acPath, MAX_PATH);
    std::string sPath = acPath;
    return sPath.substr(0, sPath.find_last_of('\\'));
}

} // namespace

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR, int) {
    const std::string sFolder = GetProgramFolder();
    psLog = std::fopen((sFolder + "\\PlainHost.log").c_str(), "w");
    if (!psLog)
        return 2;

    // Relative paths in commands and in markup are taken from the current folder.
    WriteArticles(sFolder, sFolder + "\\articles");
    SetCurrentDirectoryA((sFolder + "\\articles").c_str());

    WNDCLASS sClass{};
    sClass.lpfnWndProc = FrameProc;
    sClass.hInstance = hInstance;
    sClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    sClass.lpszClassName = TEXT("PlainHostFrame");
    RegisterClass(&sClass);
    sFrame.hWindow =
        CreateWindow(TEXT("PlainHostFrame"), TEXT("Plain host"), WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                     0, 0, 600, 400, nullptr, nullptr, hInstance, nullptr);
    Check(sFrame.hWindow != nullptr, "the frame window is made");

    setAppFrameAPI(&sFrame);
    CWnd sParent(sFrame.hWindow);
    sFrame.psArticle.reset(ZArticleChildWindow::Make(sParent));
    Check(sFrame.psArticle != nullptr, "the article window is made");
    if (!sFrame.psArticle)
        return 1;
    Check(CWnd().MessageBox("never", "shown") == 0, "a window-less CWnd shows no box");
    std::string sFailure;
    Check(CheckHeadersFirst(sFailure), "the headers work before <windows.h>" + sFailure);

    sFrame.Open("article file=tides.htm");
    Check(sFrame.psArticle->GetStyleSheet() != nullptr, "the installed style sheet is found");
    Check(RunUntil([] { return sFrame.psArticle->IsLoaded(); }), "the article is laid out");
    Check(RunUntil([] { return Shows(PICTURE); }), "the picture from the subfolder is shown");
    Check(Shows(PAPER), "the sheet's background is painted");
    Check(GetCaption() == HOST_NAME, "a file's article has no title: caption " + GetCaption());

    // The guide's dispatch keeps the article when a link to a web address is clicked.
    Check(HasScrollBar(), "the long article has a scroll bar");
    Click(FindLink());
    Check(RunUntil([] { return !sFrame.asOwnCommands.empty(); }),
          "a link to a web address sends a command");
    Check(!sFrame.asOwnCommands.empty() &&
              sFrame.asOwnCommands[0] == "article url=http://tides.invalid/",
          "the command names the address: " +
              (sFrame.asOwnCommands.empty() ? std::string() : sFrame.asOwnCommands[0]));
    RunUntil([] { return false; }, 500);
    Check(sFrame.psArticle->IsLoaded() && Shows(PICTURE) && !sFrame.psArticle->IsBottomVisible(),
          "the article stays after the web link");
    Check(HasScrollBar(), "the scroll bar stays after the web link");

    // A file's article has no place in a database, so a command for it opens it anew.
    sFrame.Open("article file=tides.htm anchor=end");
    Check(RunUntil([] { return sFrame.psArticle->IsLoaded(); }), "the file is laid out again");
    Check(!sFrame.psArticle->IsAtTop(), "the anchor moves the view");

    sFrame.Open("article uid=1");
    Check(GetCaption() == "Sea tides",
          "a database's article has its title: caption " + GetCaption());
    Check(RunUntil([] { return sFrame.psArticle->IsLoaded(); }),
          "the database's article is laid out");
    sFrame.Open("article uid=1 anchor=end");
    Check(sFrame.psArticle->IsLoaded() && !sFrame.psArticle->IsAtTop(),
          "an anchor in the database's article moves the view and keeps its layout");

    sFrame.dispatch("article file=moon.htm", false);
    Check(RunUntil([] { return sFrame.psArticle->IsLoaded(); }), "the next article is laid out");
    Check(sFrame.psArticle->IsAtTop() && GetCaption() == HOST_NAME,
          "the next article starts at its top, and the caption keeps no old title");

    DestroyWindow(sFrame.hWindow);
    sFrame.psArticle.reset();
    setAppFrameAPI(nullptr);
    std::fprintf(psLog, "%d failed\n", nFailures);
    std::fclose(psLog);
    return nFailures == 0 ? 0 : 1;
}
