/*
 * Drives the article window through a TestHost and checks how it scrolls, wraps again and changes
 * its font size. A test makes its own host, opens generated markup, sends keys, mouse input or bar
 * messages, then reads either the bar's SCROLLINFO or a capture of the article's pixels. Work is
 * done by messages and idle calls, so calls such as ScrollTo are followed by Settle or
 * WaitUntilLoaded before the result is read. Positions are pixels until an article outgrows the
 * range of the bar.
 */
#include "Windows/support/Articles.h"
#include "Windows/support/TestHost.h"
#include "support/BmpWriter.h"

#include <gtest/gtest.h>

namespace {

constexpr int LINE_STEP = 10;
// 320 - 10 = 310, so a page step leaves 10 pixels of the former view in sight.
constexpr int PAGE_STEP = TestHost::HEIGHT - 10;

int GetBarWidth() {
    return GetSystemMetrics(SM_CXVSCROLL);
}

int GetArticleWidth(const TestHost& sHost) {
    return CWnd(sHost->GetArticleWindowHandle()).GetClientRect().Width();
}

// Erases and repaints the whole view, which makes a reference for pixels that were reached by
// scrolling.
Pixels PaintAfresh(TestHost& sHost) {
    sHost->InvalidateRect(nullptr, true);
    sHost.Settle();
    return sHost.GetPixels();
}

// Sends what the bar itself would send: code in the low word, position in the high word, which
// limits nStep to 16 bits.
void SendToBar(TestHost& sHost, WORD nCode, WORD nStep = 0) {
    sHost->Send(WM_VSCROLL, MAKEWPARAM(nCode, nStep),
                reinterpret_cast<LPARAM>(sHost.GetScrollBar()));
    sHost.Settle();
}

std::string MakePicture(TestHost& sHost, int nWidth, int nHeight, const std::string& sMore = {}) {
    return "<IMG " + sMore + " TXRSRC=\"" +
           sHost.sDatabase.AddPicture(9, MakeBmp(nWidth, nHeight)) + "\">";
}

} // namespace

TEST(Scrolling, BarsComeAndGoWithTheArticle) {
    TestHost sHost;
    sHost.Open("short");
    EXPECT_EQ(sHost.GetScrollBar(), nullptr);
    EXPECT_EQ(GetArticleWidth(sHost), TestHost::WIDTH);

    // A hundred lines do not fit into 320 pixels, so the vertical bar appears and takes its width
    // from the article.
    sHost.Open(MakeLines(100), 2);
    EXPECT_EQ(GetArticleWidth(sHost), TestHost::WIDTH - GetBarWidth());
    EXPECT_EQ(sHost.GetScrollInfo().nPage, TestHost::HEIGHT);
    EXPECT_EQ(sHost.GetScrollBar(true), nullptr);

    sHost->SuppressScrollBars(true);
    sHost->AcceptCaption({MakeLines(100).c_str()});
    sHost.WaitUntilLoaded();
    EXPECT_EQ(sHost.GetScrollBar(), nullptr);
    EXPECT_EQ(GetArticleWidth(sHost), TestHost::WIDTH);
}

TEST(Scrolling, FollowsTheKeys) {
    TestHost sHost;
    sHost.Open(MakeLines(100));
    // The steps build on each other, so nExpected is the position after all keys so far: 10, 20,
    // 10, then 10 + 310 = 320. The next four combinations must leave 320 alone; Page Up returns to
    // 10 and Ctrl+Home to 0.
    const struct {
        std::initializer_list<WORD> anKeys;
        int nExpected;
    } asSteps[] = {
        {{VK_DOWN}, LINE_STEP},
        {{VK_CONTROL, VK_DOWN}, 2 * LINE_STEP},
        {{VK_UP}, LINE_STEP},
        {{VK_NEXT}, LINE_STEP + PAGE_STEP},
        {{VK_CONTROL, VK_NEXT}, LINE_STEP + PAGE_STEP},
        {{VK_SHIFT, VK_PRIOR}, LINE_STEP + PAGE_STEP},
        {{VK_END}, LINE_STEP + PAGE_STEP},
        {{VK_HOME}, LINE_STEP + PAGE_STEP},
        {{VK_PRIOR}, LINE_STEP},
        {{VK_CONTROL, VK_HOME}, 0},
    };
    for (const auto& sStep : asSteps) {
        sHost.PressKeys(sStep.anKeys);
        // The pointer difference prints the index of the failing step.
        EXPECT_EQ(sHost.GetScrollInfo().nPos, sStep.nExpected) << &sStep - asSteps;
    }
}

TEST(Scrolling, FollowsTheBarWhichNeverKeepsTheFocus) {
    TestHost sHost;
    sHost.Open(MakeLines(100));
    const int nX = TestHost::WIDTH - GetBarWidth() / 2;

    // The bar is 320 pixels high: 315 hits the lower arrow, 280 the trough below the thumb, and 5
    // the upper arrow. The position goes 10, 320, 310.
    sHost.Click({nX, TestHost::HEIGHT - 5});
    EXPECT_EQ(sHost.GetScrollInfo().nPos, LINE_STEP);
    sHost.Click({nX, TestHost::HEIGHT - 40});
    EXPECT_EQ(sHost.GetScrollInfo().nPos, LINE_STEP + PAGE_STEP);
    sHost.Click({nX, 5});
    EXPECT_EQ(sHost.GetScrollInfo().nPos, PAGE_STEP);
    SetFocus(sHost.GetScrollBar());
    EXPECT_EQ(GetFocus(), sHost->GetArticleWindowHandle());

    SendToBar(sHost, SB_TOP);
    EXPECT_TRUE(sHost->IsAtTop());
    // At the top the thumb lies right under the upper arrow, which is taken to be as high as the
    // bar is wide; 8 pixels further down is inside the thumb.
    sHost.Drag({nX, GetBarWidth() + 8}, {nX, TestHost::HEIGHT - 1});
    EXPECT_TRUE(sHost->IsBottomVisible());
}

TEST(Scrolling, ScalesAnArticleTooLongForTheControl) {
    TestHost sHost;
    sHost.Open(MakeLines(4000));
    const int nLineHeight = sHost->GetBaseStyle();
    // Pixels per step of the bar. With lines of 17 pixels, 4000 * 17 = 68000 gives 68000 / 32768 +
    // 1 = 3, and a page of 320 / 3 = 106 steps.
    const int nScale = 4000 * nLineHeight / 0x8000 + 1;
    ASSERT_GT(nScale, 1);
    EXPECT_EQ(sHost.GetScrollInfo().nPage, TestHost::HEIGHT / nScale);

    SendToBar(sHost, SB_THUMBPOSITION, static_cast<WORD>(2999 * nLineHeight / nScale + 1));
    sHost.DoubleClick(sHost.At(2, 0));
    EXPECT_EQ(sHost.sFrame.asCommands.at(0), "dictiona stringref=line3000");
    SendToBar(sHost, SB_BOTTOM);
    EXPECT_TRUE(sHost->IsBottomVisible());
}

// Past 32,767 pixels the bar counts steps of several pixels. ScrollTo takes pixels all the same,
// and a bookmark brings the view back to the label nearest the place, also after another article.
TEST(Scrolling, ALongArticleKeepsThePlaceByPixelsAndByBookmark) {
    TestHost sHost;
    sHost.Open(MakeLines(3000));
    const int nLine = sHost->GetBaseStyle();
    const int nLabel = 1999 * nLine; // "at2000"
    // Needs lines of 17 pixels or more (1999 * 17 = 33983); with smaller ones the bar could still
    // count single pixels and the test would prove nothing.
    ASSERT_GT(nLabel, 0x7FFF);

    sHost->ScrollTo(nLabel);
    sHost.Settle();
    const Pixels sAtLabel = sHost.GetPixels();
    EXPECT_LT(sHost.GetScrollInfo().nPos, nLabel);
    // Three lines below the label, a place that the bookmark can't name exactly; the view must
    // come back to the label itself.
    sHost->ScrollTo(nLabel + 3 * nLine);
    sHost.Settle();
    const Pixels sBelowLabel = sHost.GetPixels();
    EXPECT_FALSE(sBelowLabel == sAtLabel);
    const ZBookmark sPlace = sHost->GetBookmark();

    sHost.Open("another", 2);
    sHost->AcceptArticleCommand(sPlace.GetCommand().c_str());
    sHost.WaitUntilLoaded();
    EXPECT_TRUE(sHost.GetPixels() == sAtLabel) << sPlace.GetCommand();
    // The same pixel offset must give the same view as before the article was left and opened
    // again.
    sHost->ScrollTo(nLabel + 3 * nLine);
    sHost.Settle();
    EXPECT_TRUE(sHost.GetPixels() == sBelowLabel);
}

TEST(Scrolling, AWideArticleScrollsSidewaysAlsoAfterAnotherWideOne) {
    TestHost sHost;
    const std::string sMarkup = MakePicture(sHost, 900, 30) + MakeLines(60);
    sHost.Open(sMarkup);
    // The same wide markup under another id, opened at an anchor, so that the vertical position is
    // not simply zero when the sideways steps begin.
    sHost->AcceptArticleCommand((sHost.sDatabase.AddArticle(2, sMarkup) + " anchor=at10").c_str());
    sHost.WaitUntilLoaded();
    EXPECT_GE(sHost.GetScrollInfo(true).nMax, 900);

    const int nTop = sHost.GetScrollInfo().nPos;
    sHost.PressKeys({VK_RIGHT});
    // The right arrow of the horizontal bar, which ends where the vertical bar begins. Key and
    // click make one line step each, 20 pixels together.
    sHost.Click({GetArticleWidth(sHost) - 5, TestHost::HEIGHT - 5});
    EXPECT_EQ(sHost.GetScrollInfo(true).nPos, 2 * LINE_STEP);
    EXPECT_EQ(sHost.GetScrollInfo().nPos, nTop);
}

TEST(Scrolling, StepsLeaveThePixelsOfAFreshPaint) {
    TestHost sHost;
    std::string sMarkup;
    for (int nPart = 0; nPart < 6; ++nPart)
        sMarkup += MakePicture(sHost, 60, 45, "ALIGN=RIGHT BORDER=2") +
                   "Some <B>bold</B> and <I>sloping</I> words<SUP>2</SUP> with a " +
                   MakeLink("go", "link that runs on over the end of its line") +
                   "<HR><UL><LI>one<LI>two</UL><TABLE BORDER=1><TR><TD>a<TD>b</TABLE>";
    sHost.Open(sMarkup + MakePicture(sHost, 700, 20));
    const Pixels sAtTop = sHost.GetPixels();

    for (const auto eDirection :
         {ArtGlobal::DOWN, ArtGlobal::RIGHT, ArtGlobal::UP, ArtGlobal::LEFT}) {
        // Each direction adds up to 234 pixels, in steps from one pixel to more than a text line,
        // so that strips of many heights are uncovered.
        for (const unsigned nPixels : {1, 1, 2, 3, 7, 10, 10, 17, 29, 53, 101})
            sHost->PixelScroll(eDirection, nPixels);
        // Captured without a Settle in between, before PaintAfresh invalidates the view and would
        // hide a wrong strip.
        const Pixels sScrolled = sHost.GetPixels();
        EXPECT_TRUE(sScrolled == PaintAfresh(sHost)) << eDirection;
        // Down, right, up and left make a closed round, so the view equals the first one after the
        // last direction and not before.
        EXPECT_EQ(sScrolled == sAtTop, eDirection == ArtGlobal::LEFT) << eDirection;
    }
}

TEST(Scrolling, LowMemoryModeReachesBothEndsByTheBar) {
    TestHost sHost({.sProfile = "[Article]\nSimulateLowMemMode=true\n"});
    sHost->AcceptArticleCommand(sHost.sDatabase.AddArticle(1, MakeSections(6, 40)).c_str());
    sHost.Settle();
    const Pixels sAtTop = sHost.GetPixels();

    SendToBar(sHost, SB_BOTTOM);
    // Column 8 of "text of s6" is the "s" of the section's name, so the word looked up tells which
    // section is in view.
    sHost.DoubleClick(sHost.At(8, 5));
    EXPECT_EQ(sHost.sFrame.asCommands.at(0), "dictiona stringref=s6");
    EXPECT_EQ(sHost.GetScrollInfo().nPos, sHost.GetScrollInfo().nMax);
    SendToBar(sHost, SB_TOP);
    EXPECT_TRUE(sHost.GetPixels() == sAtTop);
}

TEST(Resizing, WrapsAgainAndKeepsThePlace) {
    TestHost sHost;
    // Six words of four letters and a blank put the link at columns 30 to 33. MakeLines(9) stops
    // short of the tenth line, so repeating it adds no second "at10".
    sHost.Open(MakeLines(49) + "<A NAME=here></A>aaaa bbbb cccc dddd eeee ffff " +
               MakeLink("go", "HHHH") + "<BR>" + MakeLines(9) + MakeLines(9) + MakeLines(9));
    sHost->ScrollTo(49 * sHost->GetBaseStyle());
    sHost.Settle();
    EXPECT_TRUE(sHost.GetPixels().Find(TestHost::LINK).Contains(sHost.At(32, 0)));

    // Leaves the article 32 and a half characters wide. The link would need 34, so it wraps to the
    // start of the next row, where At(2, 1) hits it.
    sHost.Resize(sHost.At(32, 0).x + GetBarWidth(), 200);
    sHost.WaitUntilLoaded();
    EXPECT_TRUE(sHost.GetPixels().Find(TestHost::LINK).Contains(sHost.At(2, 1)));
    EXPECT_EQ(sHost.GetScrollInfo().nPage, 200U);

    const Pixels sNarrow = sHost.GetPixels();
    const CRect sSize = sHost.GetClientRect();
    sHost.Resize(0, 0);
    sHost.Resize(sSize.Width(), sSize.Height());
    sHost.WaitUntilLoaded();
    EXPECT_TRUE(sHost.GetPixels() == sNarrow);
}

// As a minimised frame's would be: the width changes twice, and each time the article is laid out
// again from its nearest label.
TEST(Resizing, AWindowMadeEmptyAndRestoredReturnsToTheNearestLabel) {
    TestHost sHost;
    sHost.Open(MakeLines(60));
    const int nLine = sHost->GetBaseStyle();
    sHost->ScrollTo(11 * nLine);
    sHost.Settle();
    ASSERT_EQ(sHost.GetScrollInfo().nPos, 11 * nLine);

    const CRect sSize = sHost.GetClientRect();
    sHost.Resize(0, 0);
    sHost.Resize(sSize.Width(), sSize.Height());
    sHost.WaitUntilLoaded();
    EXPECT_EQ(sHost.GetScrollInfo().nPos, 9 * nLine);
}

TEST(Resizing, AFontSizeGivenWithoutAnArticleIsNotKept) {
    TestHost sHost;
    sHost->SetFontSize(ZArticleFont::LARGE);
    EXPECT_EQ(sHost->GetFontSize(), ZArticleFont::REGULAR);
    sHost.Open(MakeLink("go", "HHHHHH"));
    const int nWidth = sHost.GetPixels().Find(TestHost::LINK).Width();
    EXPECT_EQ(sHost->GetFontSize(), ZArticleFont::REGULAR);

    // The same call that had no effect before now widens the link, because an article is open.
    sHost->SetFontSize(ZArticleFont::LARGE);
    sHost.WaitUntilLoaded();
    EXPECT_GT(sHost.GetPixels().Find(TestHost::LINK).Width(), nWidth);
}

TEST(Resizing, TheFontSizeScalesTheText) {
    TestHost sHost;
    sHost.Open(MakeLink("go", "HHHHHH"));
    const int nRegular = sHost.GetPixels().Find(TestHost::LINK).Width();
    sHost->SetFontSize(ZArticleFont::LARGE);
    sHost.WaitUntilLoaded();
    EXPECT_EQ(sHost->GetFontSize(), ZArticleFont::LARGE);
    // Asks for more than a quarter of extra width, so a pixel of rounding can't pass for a larger
    // font.
    EXPECT_GT(sHost.GetPixels().Find(TestHost::LINK).Width(), nRegular * 5 / 4);
}
