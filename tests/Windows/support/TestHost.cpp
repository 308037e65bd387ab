/*
 * Runs a real frame window with an article window in it, feeds both with mouse and key events
 * through the system's queue, and dispatches messages and idle calls until they come to rest. The
 * public operations queue their input and end in Settle, or in WaitUntilLoaded where an article is
 * opened. Message boxes are caught by a hook, which posts a message to the frame; the frame's
 * WindowProc notes the box and answers it.
 */
#include "Windows/support/TestHost.h"

#include "WindowClasses/CDC.h"
#include "WindowClasses/CGdiObject.h"
#include "Windows/ZFrameChildWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ranges>
#include <stdexcept>

namespace {

// Lies just above the range that WindowProc passes to sOnMessage, so tests don't see it.
constexpr UINT WM_BOX_OPENED = WM_APP;
constexpr int BOX_TEXT_ID = 0xFFFF;
constexpr ULONGLONG PATIENCE = 60'000;

/// Button events carry this made-up time, so that what counts as a double click does not depend on
/// how busy the machine is.
DWORD nButtonTime = 1;
constexpr DWORD LONG_PAUSE = 10'000;

// A hook procedure gets no pointer of the caller's, so the frame is kept here. One host at a time
// can have its boxes answered.
HWND hFrameForBoxes = nullptr;

// All seven sizes get the same face and height, which lets At work out where a character is. The
// caller's options come first because the first entry for a name wins.
std::string MakeStyleSheet(const std::string& sOptions) {
    std::string sSheet = "[TypeFace]\nMono\n0-255=Courier New\n[Style]\n";
    for (int nSize = 1; nSize <= 7; ++nSize)
        sSheet += "Group:Size" + std::to_string(nSize) + "\nNORMAL=Mono 11\nCAPTION=Mono 9\n";
    return sSheet + "[Option]\n" + sOptions + R"(
[Option]
BackgroundColor=255, 250, 240
NormalTextColor=40, 40, 40
HotTextColor1=0, 0, 200
)";
}

/// The only other dialogs are the library's own and the print dialog.
bool IsMessageBox(HWND hDialog) {
    const auto hModule = reinterpret_cast<HMODULE>(GetWindowLongPtrA(hDialog, GWLP_HINSTANCE));
    return hModule != GetModuleHandleA("ArticleEngine.dll") &&
           hModule != GetModuleHandleA("comdlg32.dll");
}

// Called after a window has handled a message, so the box is already filled in. Posting leaves the
// answer to the box's own message loop instead of closing the box while it is being set up.
LRESULT CALLBACK WatchForBoxes(int nCode, WPARAM nWParam, LPARAM nLParam) {
    const auto& sCall = *reinterpret_cast<const CWPRETSTRUCT*>(nLParam);
    if (nCode == HC_ACTION && sCall.message == WM_INITDIALOG && IsMessageBox(sCall.hwnd))
        PostMessageA(hFrameForBoxes, WM_BOX_OPENED, 0, reinterpret_cast<LPARAM>(sCall.hwnd));
    return CallNextHookEx(nullptr, nCode, nWParam, nLParam);
}

/// Thrown from the host's constructor, so that the test fails with the reason and runs no further,
/// whether the host is a fixture or a local.
std::runtime_error CreationFailure(const char* pszWhat) {
    const DWORD nError = GetLastError();
    return std::runtime_error("The test host could not create " + std::string(pszWhat) +
                              ": error " + std::to_string(nError));
}

void SendKey(WORD nKey, DWORD nFlags) {
    keybd_event(static_cast<BYTE>(nKey), static_cast<BYTE>(MapVirtualKeyA(nKey, MAPVK_VK_TO_VSC)),
                nFlags, 0);
}

} // namespace

std::string GetText(HWND hWindow) {
    std::string sText(GetWindowTextLengthA(hWindow), '\0');
    // The string's own terminator gives the room for the null that the call writes.
    GetWindowTextA(hWindow, sText.data(), static_cast<int>(sText.size() + 1));
    return sText;
}

TestHost::TestHost(const Setup& _sSetup) : sProfile(_sSetup.sProfile) {
    // The style sheet has to be on disk before the article window is made.
    sProfile.Write("brimlows.sty", MakeStyleSheet(_sSetup.sStyleOptions));
    SetLastError(0); // So that a failure without a code of its own is not given a stale one.
    if (!Create(nullptr, "Test Host", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN,
                {100, 100, 100 + WIDTH, 100 + HEIGHT}, nullptr))
        throw CreationFailure("the frame window");
    SetForegroundWindow(*this);
    SetLastError(0);
    psWindow.reset(ZArticleChildWindow::Make(*this));
    if (!psWindow)
        throw CreationFailure("the article window");
    hFrameForBoxes = *this;
    hBoxHook = SetWindowsHookExA(WH_CALLWNDPROCRET, WatchForBoxes, nullptr, GetCurrentThreadId());
    // Fifty pixels outside the frame, which stands at 100, 100 on the screen, so that the pointer
    // does not rest on the article.
    MoveMouse({-50, -50});
}

TestHost::~TestHost() {
    // The article window must go first: the checks below expect that its windows have left sFrame
    // by then.
    psWindow.reset();
    UnhookWindowsHookEx(hBoxHook);
    EXPECT_TRUE(sFrame.apsWindows.empty());
    EXPECT_EQ(sFrame.nStrayUnregistrations, 0);
}

void TestHost::Open(std::string_view sMarkup, int32_t lUId, const std::string& sTitle) {
    psWindow->AcceptArticleCommand(sDatabase.AddArticle(lUId, sMarkup, sTitle).c_str());
    psWindow->Send(AWM_FOCUS_ARTICLE);
    WaitUntilLoaded();
}

// WM_SIZE passes the new size on to the article window. Use WaitUntilLoaded afterwards if the
// article has to be laid out again.
void TestHost::Resize(int nWidth, int nHeight) {
    SetWindowPos(*this, nullptr, 0, 0, nWidth, nHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Settle();
}

void TestHost::Settle() {
    // Idle work gets its turn when no message was waiting, and the loop ends when neither had
    // anything to do.
    while (DispatchMessages() || DoIdleWork()) {
    }
}

bool TestHost::WaitUntil(const std::function<bool()>& sCondition) {
    const ULONGLONG nDeadline = GetTickCount64() + PATIENCE;
    Settle();
    while (!sCondition()) {
        if (GetTickCount64() > nDeadline) {
            ADD_FAILURE() << "The condition never came true";
            return false;
        }
        // As in a real host, idle calls resume only when a message has come.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        if (DispatchMessages())
            Settle();
    }
    return true;
}

void TestHost::WaitUntilLoaded() {
    WaitUntil([this] { return psWindow->IsLoaded(); });
}

POINT TestHost::At(int nColumn, int nRow) const {
    // Builds the same font as the style sheet's to measure a cell. With lines of 17 pixels and
    // cells of 10, At(2, 1) is (2 * 10 + 5, 17 + 8) = (25, 25).
    const int nHeight = psWindow->GetBaseStyle();
    const CGdiObject<HFONT> sFont(CreateFontA(nHeight, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET,
                                              OUT_TT_PRECIS, 0, 0, 0, "Courier New"));
    const CDC sDC(CreateCompatibleDC(nullptr));
    SelectObject(sDC, sFont);
    SIZE sCell{};
    GetTextExtentPoint32A(sDC, "x", 1, &sCell);
    return {nColumn * sCell.cx + sCell.cx / 2, nRow * nHeight + nHeight / 2};
}

void TestHost::SendMove(POINT sPoint) const {
    const POINT sOnScreen = ClientToScreen(sPoint);
    const auto ToAbsolute = [](LONG lPixel, int nMetric) {
        // Absolute mouse positions divide the screen into 65536 parts, and this aims at the middle
        // of the pixel. On a screen 1024 wide, pixel 100 becomes 201 * 32768 / 1024 = 6432, which
        // maps back to 100.5 and so to pixel 100.
        return (2 * lPixel + 1) * 0x8000 / GetSystemMetrics(nMetric);
    };
    mouse_event(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, ToAbsolute(sOnScreen.x, SM_CXSCREEN),
                ToAbsolute(sOnScreen.y, SM_CYSCREEN), 0, 0);
}

void TestHost::MoveMouse(POINT sPoint) {
    SendMove(sPoint);
    Settle();
}

void TestHost::PressButton() {
    // The long pause before every first press keeps it from making a double click with the one
    // before.
    SendButton(MOUSEEVENTF_LEFTDOWN, LONG_PAUSE);
    Settle();
}

void TestHost::ReleaseButton() {
    SendButton(MOUSEEVENTF_LEFTUP, 1);
    Settle();
}

// Both events are queued first, because a scroll bar keeps the thread until the button goes up.
void TestHost::Click(POINT sPoint) {
    MoveMouse(sPoint);
    SendButton(MOUSEEVENTF_LEFTDOWN, LONG_PAUSE);
    ReleaseButton();
}

void TestHost::DoubleClick(POINT sPoint) {
    Click(sPoint);
    // Two milliseconds after the first press in made-up time, so the pair counts as a double click
    // however long the first click took.
    SendButton(MOUSEEVENTF_LEFTDOWN, 1);
    ReleaseButton();
}

void TestHost::Drag(POINT sFrom, POINT sTo) {
    MoveMouse(sFrom);
    SendButton(MOUSEEVENTF_LEFTDOWN, LONG_PAUSE);
    // Queued without a Settle, since a scroll bar runs its own loop from the press until the
    // release.
    SendMove(sTo);
    ReleaseButton();
}

void TestHost::PressKeys(std::initializer_list<WORD> anKeys) {
    for (const WORD nKey : anKeys)
        SendKey(nKey, 0);
    for (const WORD nKey : anKeys | std::views::reverse)
        SendKey(nKey, KEYEVENTF_KEYUP);
    Settle();
}

void TestHost::Type(std::string_view sText) {
    // For letters, digits and the blank, the virtual key code equals the upper-case character.
    for (const char c : sText)
        PressKeys({static_cast<WORD>(std::toupper(c))});
}

HWND TestHost::GetScrollBar(bool bHorizontal) const {
    return GetDlgItem(*psWindow, bHorizontal ? 3 : 2);
}

SCROLLINFO TestHost::GetScrollInfo(bool bHorizontal) const {
    // Without a bar the call fails and the zeros set here are returned.
    SCROLLINFO sInfo{sizeof sInfo, SIF_ALL, 0, 0, 0, 0, 0};
    ::GetScrollInfo(GetScrollBar(bHorizontal), SB_CTL, &sInfo);
    return sInfo;
}

LRESULT TestHost::WindowProc(UINT nMessage, WPARAM nWParam, LPARAM nLParam) {
    // WM_SIZE also arrives while the frame is being created, when there is no article window yet.
    if (nMessage == WM_SIZE && psWindow)
        psWindow->MoveWindow(GetClientRect());
    if (nMessage == WM_BOX_OPENED)
        AnswerBox(reinterpret_cast<HWND>(nLParam));
    if (nMessage == AWM_TITLE)
        asTitles.emplace_back(reinterpret_cast<const char*>(nLParam));
    if (sOnMessage && nMessage >= WM_USER && nMessage < WM_APP)
        sOnMessage(nMessage, nWParam, nLParam);
    return CWnd::WindowProc(nMessage, nWParam, nLParam);
}

bool TestHost::DispatchMessages() {
    bool bAny = false;
    for (MSG sMessage; PeekMessageA(&sMessage, nullptr, 0, 0, PM_REMOVE); bAny = true) {
        TranslateMessage(&sMessage);
        DispatchMessageA(&sMessage);
    }
    return bAny;
}

bool TestHost::DoIdleWork() {
    // Stops at the first window that had work; Settle calls again until none has. Everything
    // registered in sFrame must be a ZFrameChildWindow for the cast to hold.
    return std::ranges::any_of(sFrame.apsWindows, [](CWnd* psChild) {
        return static_cast<ZFrameChildWindow*>(psChild)->DoIdleWork();
    });
}

void TestHost::SendButton(DWORD nFlags, DWORD nDelay) {
    INPUT sInput{};
    sInput.type = INPUT_MOUSE;
    sInput.mi.dwFlags = nFlags;
    // Advances the made-up clock, so later events never carry an earlier time.
    sInput.mi.time = nButtonTime += nDelay;
    SendInput(1, &sInput, sizeof sInput);
}

void TestHost::AnswerBox(HWND hBox) {
    // The texts are read and sOnBox runs while the box is still open; the answer is posted last
    // and closes it.
    asBoxes.push_back({GetText(hBox), GetText(GetDlgItem(hBox, BOX_TEXT_ID))});
    if (sOnBox)
        sOnBox();
    PostMessageA(hBox, WM_COMMAND, nAnswer, 0);
}
