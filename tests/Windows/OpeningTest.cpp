#include "ArticleBase/Foundation/ArtAllocator.h"
#include "Windows/ConstructArticle.h"
#include "Windows/ZFrameChildWindow.h"
#include "Windows/support/Articles.h"
#include "Windows/support/TestHost.h"
#include "support/AssertionCounter.h"
#include "support/BmpWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace {

using Strings = std::vector<std::string>;

/// Wine does not answer GetGuiResources, so every slot of the handle table is asked.
int CountGdiObjects() {
    int nCount = 0;
    for (UINT_PTR nSlot = 1; nSlot <= 0xFFFF; ++nSlot)
        nCount += GetObjectType(reinterpret_cast<HGDIOBJ>(nSlot)) != 0;
    return nCount;
}

} // namespace

TEST(Opening, MakeAnswersNullWithoutALivingParent) {
    CWnd sNoWindow;
    EXPECT_EQ(ZArticleChildWindow::Make(sNoWindow), nullptr);

    CWnd sGone(
        CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 9, 9, nullptr, nullptr, nullptr, nullptr));
    DestroyWindow(sGone);
    EXPECT_EQ(ZArticleChildWindow::Make(sGone), nullptr);
}

TEST(Opening, AnEmptyWindowAnswersTheDefaults) {
    TestHost sHost;
    sHost->CmCopy();
    sHost->NotifyUserHilite(true);
    sHost->ShowFindWord();
    sHost->PageScroll(1);
    sHost->Print();
    sHost->Send(AWM_REBUILD);
    sHost->Send(AWM_SHOW_SCROLLBAR);
    {
        const AssertionCounter sNoDatabase;
        sHost->AcceptArticleUId(1);
    }
    EXPECT_EQ(sHost->GetTitle(), nullptr);
    EXPECT_EQ(sHost->GetArticleWindowHandle(), nullptr);
    EXPECT_EQ(sHost->GetFontSize(), ZArticleFont::REGULAR);
    EXPECT_EQ(sHost->GetUserHiliteColor(), UserHiliteColors::COLOR_1);
    EXPECT_EQ(sHost.GetScrollBar(), nullptr);
    EXPECT_TRUE(sHost.asBoxes.empty());

    sHost->SetBackgroundColor(RGB(1, 2, 3));
    sHost->InvalidateRect(nullptr, true);
    sHost.Settle();
    EXPECT_EQ(Pixels(*sHost.psWindow).Count(RGB(1, 2, 3)), TestHost::WIDTH * TestHost::HEIGHT);
}

TEST(Opening, ShowsTheSameArticleByCommandByIdAndFromMemory) {
    TestHost sHost;
    const std::string sMarkup = "plain<BR>" + MakeLink("go", "HHHH");
    sHost.Open(sMarkup, 7, "Seven");
    const Pixels sByCommand = sHost.GetPixels();
    EXPECT_EQ(sByCommand.At({TestHost::WIDTH - 1, TestHost::HEIGHT - 1}), TestHost::PAPER);
    EXPECT_TRUE(sByCommand.Find(TestHost::LINK).Contains(sHost.At(2, 1)));
    EXPECT_EQ(sHost.asTitles, Strings{"Seven"});
    EXPECT_STREQ(sHost->GetTitle(), "Seven");
    EXPECT_EQ(GetText(*sHost.psWindow), "Seven");
    EXPECT_NE(sHost->GetMediaLocation(), nullptr);

    const std::string sDatabase = TestDatabase::NAME;
    sHost->SetDatabase(sDatabase);
    sHost->AcceptArticleUId(7);
    sHost.WaitUntilLoaded();
    EXPECT_EQ(sHost->GetUId(), 7);
    EXPECT_TRUE(sHost.GetPixels() == sByCommand);

    const int nNormalHeight = sHost->GetBaseStyle();
    const std::string sLonger = sMarkup + MakeLink("go", "<BR>beyond the size");
    sHost->AcceptCaption({sLonger.c_str(), static_cast<long>(sMarkup.size())});
    sHost.WaitUntilLoaded();
    const CRect sLink = sHost.GetPixels().Find(TestHost::LINK);
    EXPECT_EQ(sHost->GetUId(), 0);
    EXPECT_LT(sHost->GetBaseStyle(), nNormalHeight);
    EXPECT_TRUE(sLink.Contains(sHost.At(2, 1)));
    EXPECT_LT(sLink.bottom, sHost.At(0, 2).y);

    ASSERT_EQ(sHost.sFrame.apsWindows.size(), 1U);
    EXPECT_EQ(sHost.sFrame.apsWindows[0]->GetSafeHwnd(), sHost->GetArticleWindowHandle());
    EXPECT_EQ(GetFocus(), sHost->GetArticleWindowHandle());
}

TEST(Opening, ACommandKeepsTheWindowAndGoesToItsAnchor) {
    TestHost sHost;
    sHost.Open("first");
    const HWND hArticle = sHost->GetArticleWindowHandle();
    const std::string sCommand = sHost.sDatabase.AddArticle(2, MakeLines(100), "Second");

    sHost->AcceptArticleCommand((sCommand + " anchor=at40").c_str());
    sHost.WaitUntilLoaded();
    EXPECT_EQ(sHost->GetArticleWindowHandle(), hArticle);
    EXPECT_EQ(sHost.asTitles.back(), "Second");
    EXPECT_EQ(sHost.GetScrollInfo().nPos, 39 * sHost->GetBaseStyle());

    sHost->AcceptArticleCommand(sCommand.c_str());
    EXPECT_TRUE(sHost->IsAtTop());
}

namespace {

/// Opens an article that is not there, or, without the style sheet, one that is.
void OpenWhatCannotBeShown(TestHost& sHost, bool bStyleSheet) {
    if (!bStyleSheet)
        std::filesystem::remove(sHost.sProfile.GetPath("brimlows.sty"));
    sHost->AcceptArticleCommand(bStyleSheet ? "article uid=404"
                                            : sHost.sDatabase.AddArticle(1, "text").c_str());
}

} // namespace

TEST(Opening, TakesInputWithoutAStyleSheetOrASource) {
    for (const bool bStyleSheet : {true, false}) {
        TestHost sHost;
        OpenWhatCannotBeShown(sHost, bStyleSheet);
        sHost.Drag({5, 5}, {60, 5});
        sHost.DoubleClick({5, 5});
        sHost.PressKeys({VK_NEXT});
        sHost.Resize(300, 200);
        EXPECT_TRUE(sHost->IsAtTop());
        EXPECT_TRUE(sHost.sFrame.asCommands.empty());
    }
}

TEST(Opening, AWindowThatCannotShowItsArticleStillPaintsItsBackground) {
    const COLORREF WHITE = RGB(255, 255, 255);
    for (const bool bStyleSheet : {true, false}) {
        TestHost sHost;
        OpenWhatCannotBeShown(sHost, bStyleSheet);
        sHost.Resize(300, 200);
        sHost.Settle();

        CRect sClient;
        GetClientRect(sHost->GetArticleWindowHandle(), &sClient);
        const COLORREF nPaper = bStyleSheet ? TestHost::PAPER : WHITE;
        EXPECT_EQ(sHost.GetPixels().Count(nPaper), size_t(sClient.Width() * sClient.Height()))
            << bStyleSheet;
    }
}

// The fixture makes no idle call until a message comes, so only the library's timer can get it on.
TEST(Opening, LoadsTheRestInIdleTimeAndWakesTheHostForIt) {
    TestHost sHost;
    sHost->AcceptArticleCommand(sHost.sDatabase.AddArticle(1, MakeSections(5, 40)).c_str());
    sHost->UpdateWindow();
    EXPECT_FALSE(sHost->IsLoaded());

    sHost.WaitUntilLoaded();
    EXPECT_TRUE(sHost->HasOutline());
    EXPECT_GE(sHost.GetScrollInfo().nMax, 200 * sHost->GetBaseStyle());
}

TEST(Opening, TwoHundredArticlesLeaveNothingBehind) {
    TestHost sHost;
    const std::string sDatabase = TestDatabase::NAME;
    sHost->SetDatabase(sDatabase);
    const std::string sMarkup = "<B>bold</B> <I>italic</I> " + MakeLink("go", "link") +
                                "<HR><IMG BORDER=1 TXRSRC=\"" +
                                sHost.sDatabase.AddPicture(9, MakeBmp(20, 20)) +
                                "\"><TABLE BORDER=1><TR><TD>a<TD>b</TABLE>" + MakeLines(40);
    sHost.sDatabase.AddArticle(1, sMarkup);
    const std::string sCommand = sHost.sDatabase.AddArticle(2, sMarkup, "Two");

    const auto OpenInTurn = [&](int nCount) {
        for (int nArticle = 0; nArticle < nCount; ++nArticle) {
            if (nArticle % 2 == 0)
                sHost->AcceptArticleUId(1);
            else
                sHost->AcceptArticleCommand(sCommand.c_str());
            sHost.WaitUntilLoaded();
        }
        return std::pair(CountGdiObjects(), GetArtAllocator().GetBytesInUse());
    };
    const auto sAfterAFew = OpenInTurn(4);
    EXPECT_GT(sAfterAFew.first, 0);
    EXPECT_EQ(OpenInTurn(200), sAfterAFew);

    ReleaseArticle(ConstructArticle(sCommand));
    EXPECT_EQ(GetArtAllocator().GetBytesInUse(), sAfterAFew.second);
}

TEST(Opening, PassesAPointToTheHostInScreenCoordinates) {
    TestHost sHost;
    sHost.Open("text");
    POINT sPoint{};
    sHost.sOnMessage = [&](UINT nMessage, WPARAM nX, LPARAM nY) {
        if (nMessage == AWM_CONTEXT_POINT)
            sPoint = sHost.ScreenToClient({static_cast<LONG>(nX), static_cast<LONG>(nY)});
    };
    static_cast<ZFrameChildWindow*>(sHost.sFrame.apsWindows.at(0))->PassScreenPointToHolder({3, 4});
    EXPECT_EQ(std::pair(sPoint.x, sPoint.y), std::pair(3L, 4L));
}

TEST(Opening, AWindowClassThatCouldNotBeRegisteredIsRegisteredOnTheNextTry) {
    // A class of the library's name that is not the library's makes its registration fail.
    std::ostringstream sName;
    sName << "ArticleEngine:" << CS_DBLCLKS << ':' << HCURSOR{} << ':' << HBRUSH{};
    const std::string sArticleClass = sName.str();
    WNDCLASSA sForeign{};
    sForeign.lpfnWndProc = DefWindowProcA;
    sForeign.hInstance = GetModuleHandleA("ArticleEngine.dll");
    sForeign.lpszClassName = sArticleClass.c_str();
    ASSERT_TRUE(RegisterClassA(&sForeign));
    {
        TestHost sHost;
        sHost->AcceptCaption({"refused"});
        EXPECT_EQ(sHost->GetArticleWindowHandle(), nullptr);
    }
    ASSERT_TRUE(UnregisterClassA(sArticleClass.c_str(), sForeign.hInstance));

    TestHost sHost;
    sHost->AcceptCaption({"shown"});
    ASSERT_NE(sHost->GetArticleWindowHandle(), nullptr);
    EXPECT_EQ(GetText(sHost->GetArticleWindowHandle()), "Article Window");
    char acClass[64] = {};
    GetClassNameA(sHost->GetArticleWindowHandle(), acClass, sizeof acClass);
    EXPECT_EQ(acClass, sArticleClass);
}
