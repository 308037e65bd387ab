// The host's guide's code as it stands there, in a host with two frames, each with its window.

#include "HostGuideCode.h"

#include "Windows/support/Pixels.h"
#include "support/TestProfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

constexpr COLORREF LINK = RGB(0, 0, 200);

const char* const STYLE_SHEET = R"([TypeFace]
Mono
0-255=Courier New
[Style]
Group:Size2
NORMAL=Mono 11
[Option]
BackgroundColor=255, 250, 240
NormalTextColor=40, 40, 40
HotTextColor1=0, 0, 200
)";

/// A top-level window at a place of its own on the screen.
class FrameWindow : public CWnd {
public:
    explicit FrameWindow(int nLeft) {
        Create(nullptr, "Frame", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN,
               {nLeft, 100, nLeft + 300, 300}, nullptr);
    }
};

/// Runs the guide's loop until the condition holds, for ten seconds at most.
bool RunUntil(const Frame& sFrame, const std::function<bool()>& sCondition) {
    const ULONGLONG nEnd = GetTickCount64() + 10'000;
    MSG sMessage{};
    while (!sCondition() && GetTickCount64() < nEnd) {
        if (PeekMessage(&sMessage, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&sMessage);
            DispatchMessage(&sMessage);
        } else if (!DoIdleWork(sFrame)) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        }
    }
    return sCondition();
}

bool Shows(ZArticleChildWindow& sWindow, const std::string& sFile) {
    return sWindow.GetBookmark().GetCommand() == "article file=" + sFile;
}

/// Clicks the window's link through the system's queue, as the reader does; each click is long
/// after the last, so that none makes a double click.
void ClickLink(const Frame& sFrame, ZArticleChildWindow& sWindow) {
    const HWND hArticle = sWindow.GetArticleWindowHandle();
    ASSERT_TRUE(RunUntil(sFrame, [&] { return Pixels(hArticle).Find(LINK).Width() > 0; }));
    const CRect sLink = Pixels(hArticle).Find(LINK);
    POINT sAt{(sLink.left + sLink.right) / 2, (sLink.top + sLink.bottom) / 2};
    ClientToScreen(hArticle, &sAt);
    SetCursorPos(sAt.x, sAt.y);

    static DWORD nTime = 1;
    INPUT asInputs[2]{};
    for (INPUT& sInput : asInputs) {
        sInput.type = INPUT_MOUSE;
        sInput.mi.time = nTime += 10'000;
    }
    asInputs[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    asInputs[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, asInputs, sizeof(INPUT));
}

} // namespace

// A link followed in one window opens its article there, and the frame serves the windows that
// are left after another is deleted.
TEST(HostGuide, TheFrameServesEachWindowItsOwnLinks) {
    const TestProfile sFolder;
    sFolder.Write("brimlows.sty", STYLE_SHEET);
    sFolder.Write("tides.htm", "<A TXRREF=\"article file=moon.htm\">The Moon</A> pulls the sea.");
    sFolder.Write("moon.htm", "It uncovers the <A TXRREF=\"article file=rocks.htm\">rocks</A>.");
    sFolder.Write("rocks.htm", "Pools stay in the rocks.");
    const std::filesystem::path sFormerFolder = std::filesystem::current_path();
    std::filesystem::current_path(sFolder.GetPath());

    const FrameWindow sFirstFrame(0);
    const FrameWindow sSecondFrame(320);
    {
        Frame sFrame;
        ZArticleChildWindow* psFirst = Show(sFrame, sFirstFrame);
        ZArticleChildWindow* psSecond = Show(sFrame, sSecondFrame);
        ASSERT_TRUE(psFirst && psSecond);

        ClickLink(sFrame, *psSecond);
        EXPECT_TRUE(RunUntil(sFrame, [&] { return Shows(*psSecond, "moon.htm"); }));
        EXPECT_TRUE(Shows(*psFirst, "tides.htm"));

        Close(sFrame, psFirst);
        ClickLink(sFrame, *psSecond);
        EXPECT_TRUE(RunUntil(sFrame, [&] { return Shows(*psSecond, "rocks.htm"); }));
        Close(sFrame, psSecond);
        setAppFrameAPI(nullptr);
    }
    std::filesystem::current_path(sFormerFolder);
}
