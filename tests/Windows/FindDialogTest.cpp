/*
 * Works the find dialog by simulated keys and clicks and checks where the article scrolls, what is
 * selected and which message boxes appear. OpenAndAskFor opens an article with known hits, brings
 * up the dialog with Ctrl+F and types the word; the test then searches by Enter or by the button.
 * The dialog is looked up by its caption each time it is needed, so no handle outlives it.
 */
#include "HostLibs/Strings/StringTable.h"
#include "Windows/support/Articles.h"
#include "Windows/support/TestHost.h"

#include <gtest/gtest.h>

namespace {

constexpr int EDIT_ID = 201;
constexpr int FIND_NEXT_ID = 204;

// "#32770" is the window class that Windows gives to dialogs. The result is null once the dialog
// is closed, which the tests use as their check.
HWND GetFindDialog() {
    return FindWindowA("#32770", getString(StringId::FIND_CAPTION).c_str());
}

// Aims 8 pixels inside the control's corner. The point goes through screen coordinates because
// Click takes it relative to the host's window.
void ClickControl(TestHost& sHost, int nId) {
    const CWnd sControl(GetDlgItem(GetFindDialog(), nId));
    sHost.Click(sHost.ScreenToClient(sControl.ClientToScreen({8, 8})));
}

// The scroll position is in pixels, so this holds only while all lines above are of the base
// style's height.
int GetTopLine(const TestHost& sHost) {
    return sHost.GetScrollInfo().nPos / sHost->GetBaseStyle();
}

/// "needle" stands in the lines 30 and 61, counted from 0, and "single" in line 92.
void OpenAndAskFor(TestHost& sHost, std::string_view sWord) {
    const std::string sHay = MakeLines(30);
    sHost.Open(sHay + "needle<BR>" + sHay + "needle<BR>" + sHay + "single<BR>" + sHay, 1, "Hay");
    sHost.PressKeys({VK_CONTROL, 'F'});
    sHost.Type(sWord);
}

} // namespace

TEST(FindDialog, FindsFindsAgainAndWraps) {
    TestHost sHost;
    OpenAndAskFor(sHost, "needle");
    sHost.PressKeys({VK_RETURN});
    EXPECT_EQ(GetTopLine(sHost), 30);
    EXPECT_EQ(sHost.GetPixels().At({1, 1}), TestHost::SELECTION);

    sHost->ShowFindWord();
    ClickControl(sHost, FIND_NEXT_ID);
    EXPECT_EQ(GetTopLine(sHost), 61);
    sHost.PressKeys({VK_RETURN});
    EXPECT_EQ(GetTopLine(sHost), 30);
    EXPECT_TRUE(sHost.asBoxes.empty());

    ClickControl(sHost, IDCANCEL);
    EXPECT_EQ(GetFindDialog(), nullptr);
}

TEST(FindDialog, ReportsAMissingWordAndTheOnlyHit) {
    TestHost sHost;
    OpenAndAskFor(sHost, "single");
    // The percent signs must reach the message as they are. With them the text has 99 characters,
    // as many as the dialog keeps of a longer one.
    const std::string sMissing = "%s%n" + std::string(95, 'x');
    sHost.PressKeys({VK_RETURN});
    sHost.PressKeys({VK_RETURN});
    // The empty text must bring no box, so the four searches leave just two.
    for (const std::string& sText : {std::string(), sMissing}) {
        SetDlgItemTextA(GetFindDialog(), EDIT_ID, sText.c_str());
        sHost.PressKeys({VK_RETURN});
    }

    ASSERT_EQ(sHost.asBoxes.size(), 2U);
    EXPECT_EQ(sHost.asBoxes[0].sText, formatString(StringId::FIND_NO_OTHER_HIT, "single"));
    EXPECT_EQ(sHost.asBoxes[1].sText, formatString(StringId::FIND_NOT_FOUND, sMissing));
    EXPECT_EQ(sHost.asBoxes[1].sCaption, "Hay");
    EXPECT_EQ(GetTopLine(sHost), 92);
    EXPECT_EQ(GetFocus(), GetDlgItem(GetFindDialog(), EDIT_ID));
}

TEST(FindDialog, ForgetsItsHitWhenTheArticleIsLaidOutAgain) {
    TestHost sHost;
    OpenAndAskFor(sHost, "single");
    sHost.PressKeys({VK_RETURN});
    sHost.Resize(400, TestHost::HEIGHT);
    sHost.WaitUntilLoaded();
    sHost.PressKeys({VK_RETURN});
    // Had the dialog kept its hit, this search would have reported that there is no other.
    EXPECT_EQ(GetTopLine(sHost), 92);

    // The caption now holds the word too and comes before the text, so the next hit is at the top.
    sHost->AcceptCaption({"single"});
    sHost.WaitUntilLoaded();
    sHost.PressKeys({VK_RETURN});
    EXPECT_EQ(sHost.GetPixels().At({1, 1}), TestHost::SELECTION);
    EXPECT_TRUE(sHost.asBoxes.empty());
}

TEST(FindDialog, TakesTabAndEscapeAndOffersItsLastTextSelected) {
    TestHost sHost;
    OpenAndAskFor(sHost, std::string(101, 'a'));
    for (const int nId : {FIND_NEXT_ID, IDCANCEL, EDIT_ID}) {
        sHost.PressKeys({VK_TAB});
        EXPECT_EQ(GetDlgCtrlID(GetFocus()), nId);
        EXPECT_EQ(GetText(GetFocus()).find("STID"), std::string::npos);
    }
    sHost.PressKeys({VK_ESCAPE});
    EXPECT_EQ(GetFindDialog(), nullptr);

    sHost->ShowFindWord();
    EXPECT_EQ(GetText(GetFocus()), std::string(99, 'a'));
    sHost.Type("b");
    EXPECT_EQ(GetText(GetFocus()), "b");

    sHost.psWindow.reset();
    EXPECT_EQ(GetFindDialog(), nullptr);
}

TEST(FindDialog, MayBeClosedWhileItsBoxIsOpen) {
    TestHost sHost;
    OpenAndAskFor(sHost, "missing");
    // Closes the dialog from inside its own message box, so the search returns to a dialog that is
    // already gone.
    sHost.sOnBox = [] { SendMessageA(GetFindDialog(), WM_COMMAND, IDCANCEL, 0); };
    ClickControl(sHost, FIND_NEXT_ID);
    EXPECT_EQ(sHost.asBoxes.size(), 1U);
    EXPECT_EQ(GetFindDialog(), nullptr);
}
