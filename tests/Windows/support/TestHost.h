#pragma once

#include "Windows/ZArticleChildWindow.h"
#include "Windows/support/Pixels.h"
#include "support/TestDatabase.h"
#include "support/TestFrame.h"
#include "support/TestProfile.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// A host with a real frame window, an article window in it, a database and a style sheet. The text
/// is in one fixed-width face, without margins, so that a test can aim at a character.
///
/// Input goes through the system's queue. Each operation returns once all that it caused is done.
class TestHost : public CWnd {
public:
    static constexpr int WIDTH = 480;
    static constexpr int HEIGHT = 320;
    static constexpr COLORREF PAPER = RGB(255, 250, 240);
    static constexpr COLORREF LINK = RGB(0, 0, 200);
    static constexpr COLORREF SELECTION = RGB(0, 0, 0);
    static constexpr COLORREF HILITE = RGB(255, 255, 0);

    struct Setup {
        /// Whole sections of the profile.
        std::string sProfile{};
        /// Lines of the style sheet's [Option] section, which win over the fixture's own. Further
        /// sections, such as page formats, may follow them.
        std::string sStyleOptions{};
    };

    struct Box {
        std::string sCaption;
        std::string sText;
    };

    TestHost() : TestHost(Setup{}) {}
    explicit TestHost(const Setup& _sSetup);
    ~TestHost() override;

    /// The operations of the window under test.
    ZArticleChildWindow* operator->() const { return psWindow.get(); }

    /// Adds the markup to the database, opens it by its command and waits until it is laid out.
    void Open(std::string_view sMarkup, int32_t lUId = 1, const std::string& sTitle = "Test");
    void Resize(int nWidth, int nHeight);

    /// Dispatches messages and makes idle calls until there is nothing left to do at once.
    void Settle();
    /// Runs the message loop until the condition holds; after a minute the test fails instead.
    bool WaitUntil(const std::function<bool()>& sCondition);
    void WaitUntilLoaded();

    // Points are in the frame's client area, whose corner is also the article's.

    /// The middle of a character of plain text, in the view.
    [[nodiscard]] POINT At(int nColumn, int nRow) const;
    void MoveMouse(POINT sPoint);
    void PressButton();
    void ReleaseButton();
    void Click(POINT sPoint);
    void DoubleClick(POINT sPoint);
    void Drag(POINT sFrom, POINT sTo);
    /// Holds the keys down one after the other, then lets them go.
    void PressKeys(std::initializer_list<WORD> anKeys);
    /// Lower-case letters, digits and blanks.
    void Type(std::string_view sText);

    [[nodiscard]] Pixels GetPixels() const { return Pixels(psWindow->GetArticleWindowHandle()); }
    /// Null while the bar is not shown.
    [[nodiscard]] HWND GetScrollBar(bool bHorizontal = false) const;
    [[nodiscard]] SCROLLINFO GetScrollInfo(bool bHorizontal = false) const;

    TestProfile sProfile;
    TestDatabase sDatabase;
    TestFrame sFrame;
    std::unique_ptr<ZArticleChildWindow> psWindow;

    /// Every message box is noted here and closed with nAnswer.
    std::vector<Box> asBoxes;
    int nAnswer = IDOK;
    /// Runs while a message box is open.
    std::function<void()> sOnBox;

    std::vector<std::string> asTitles;
    /// Sees what the library sends the frame window: the title, a group link, a point.
    std::function<void(UINT nMessage, WPARAM nWParam, LPARAM nLParam)> sOnMessage;

protected:
    LRESULT WindowProc(UINT nMessage, WPARAM nWParam, LPARAM nLParam) override;

private:
    bool DispatchMessages();
    bool DoIdleWork();
    void SendMove(POINT sPoint) const;
    void SendButton(DWORD nFlags, DWORD nDelay);
    void AnswerBox(HWND hBox);

    HHOOK hBoxHook = nullptr;
};

/// The caption of a window, or the text of a control.
[[nodiscard]] std::string GetText(HWND hWindow);
