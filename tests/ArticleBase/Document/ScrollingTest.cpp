/*
 * Scrolls articles by line, page, pixel and bar, and checks the position, the scroll bars and
 * whether the window was shifted or repainted. The normal mode measures positions in pixels of
 * laid-out text. The low-memory mode, switched on by a setting before the article opens, measures
 * its vertical bar in characters and keeps only a few sections loaded. A view is 320 by 80 pixels,
 * five lines of 16, which explains most of the expected end positions. An article takes scroll
 * calls only after its first paint, so Show is used where movement is expected and Attach where it
 * is not.
 */
#include "ArticleBase/Foundation/ArtAllocator.h"
#include "ArticleFixture.h"

#include <limits>

namespace {

using Scrolls = std::vector<ViewportRecord::Scroll>;

// A distance beyond the end of any article here, for which scrolling must stop at the edge.
// Converted to a signed 32-bit number it would be -1 and point the other way.
constexpr uint32_t FAR = std::numeric_limits<uint32_t>::max();

using Scrolling = ArticleFixture;

TEST_F(Scrolling, ShortMovesScrollTheWindowAndLongOnesRepaintIt) {
    const Article psArticle = Show(MakeSections(1, 5000));
    TestArticle& sArticle = *psArticle;
    const int32_t lEnd = 4995 * LINE;
    // Each step starts where the one before ended. A move of 79 pixels shifts the window, but one
    // of 80, the whole view, repaints it; a page step of 80 - 10 = 70 repaints too. The distance
    // 65540 would shrink to 4 if cut to 16 bits. Moves that change nothing, including one in an
    // unknown direction, neither shift nor repaint.
    const struct {
        std::function<void()> Move;
        int32_t lY;
        Scrolls asScrolls;
        int nRepaints;
    } asSteps[] = {
        {[&] { sArticle.LineScroll(ArtGlobal::UP); }, 0, {}, 0},
        {[&] { sArticle.LineScroll(ArtGlobal::DOWN); }, 10, {{ArtGlobal::DOWN, 10}}, 0},
        {[&] { sArticle.PixelScroll(ArtGlobal::UP, FAR); }, 0, {{ArtGlobal::UP, 10}}, 0},
        {[&] { sArticle.PageScroll(ArtGlobal::DOWN); }, 70, {}, 1},
        {[&] { sArticle.ScrollTo(149, false); }, 149, {{ArtGlobal::DOWN, 79}}, 0},
        {[&] { sArticle.TrackScroll(69, false); }, 69, {}, 1},
        {[&] { sArticle.PixelScroll(ArtGlobal::DOWN, 65540); }, 65609, {}, 1},
        {[&] { sArticle.PixelScroll(ArtGlobal::DOWN, FAR); }, lEnd, {}, 1},
        {[&] { sArticle.PageScroll(ArtGlobal::DOWN); }, lEnd, {}, 0},
        {[&] { sArticle.LineScroll(static_cast<ArtGlobal::Direction>(9)); }, lEnd, {}, 0},
    };
    for (const auto& sStep : asSteps) {
        SCOPED_TRACE(&sStep - asSteps);
        // Drops what earlier steps recorded, so that the counts below belong to this move alone.
        sArticle.GetSurface().TakeRecord();
        sStep.Move();
        EXPECT_EQ(sArticle.GetScrollPos().Y, sStep.lY);
        EXPECT_EQ(sArticle.sVerticalBar.lPos, sStep.lY);
        EXPECT_EQ(sArticle.GetSurface().sRecord.asScrolls, sStep.asScrolls);
        EXPECT_EQ(sArticle.GetSurface().sRecord.nFullInvalidations, sStep.nRepaints);
        EXPECT_EQ(sArticle.IsAtBottom(), sStep.lY == lEnd);
    }
}

TEST_F(Scrolling, APageStepIsAtLeastOnePixel) {
    const Article psArticle = Show(MakeSections(1, 9));
    // A view of 4 pixels is lower than the 10 that a page step holds back, so the step would come
    // out as -6 without a lower limit.
    psArticle->Resize({VIEW.cx, 4});
    psArticle->PageScroll(ArtGlobal::DOWN);
    EXPECT_EQ(psArticle->GetScrollPos().Y, 1);
}

TEST_F(Scrolling, DoesNothingBeforeTheFirstPaintInEitherMode) {
    sCommand = sDatabase.AddArticle(UID, MakeSections(3, 9));
    for (const char* pszLowMemory : {"false", "true"}) {
        Configure("SimulateLowMemMode", pszLowMemory);
        const Article psArticle = Attach(sCommand);
        psArticle->PageScroll(ArtGlobal::DOWN);
        psArticle->PageScroll(ArtGlobal::UP);
        psArticle->PixelScroll(ArtGlobal::DOWN, 30);
        psArticle->ScrollTo(90, false);
        psArticle->TrackScroll(90, false);
        EXPECT_EQ(GetTopLine(*psArticle), "w0x0");
    }
}

TEST_F(Scrolling, TheBarsFollowTheContent) {
    // Five lines fill the 80 pixels exactly and need no vertical bar, while 50 characters of 8
    // pixels exceed the width of 320.
    const Article psArticle = Show("a<BR>b<BR>c<BR>d<BR>" + std::string(50, 'x'));
    EXPECT_FALSE(psArticle->sVerticalBar.bShown);
    EXPECT_TRUE(psArticle->sHorizontalBar.bShown);
    EXPECT_EQ(psArticle->sHorizontalBar.lRange, 400);
    EXPECT_EQ(psArticle->sHorizontalBar.lPage, 320);

    psArticle->LineScroll(ArtGlobal::RIGHT);
    EXPECT_EQ(psArticle->PaintView().asTexts.at(0).sAt.X, -10);
    // The page step would go past the end and stops at 400 - 320 = 80.
    psArticle->PageScroll(ArtGlobal::RIGHT);
    EXPECT_EQ(psArticle->sHorizontalBar.lPos, 80);
    // The content fits the height, so the vertical position stays 0, and the horizontal one must
    // survive the call.
    psArticle->SetVerticalPosition(LINE, false);
    EXPECT_EQ(psArticle->GetScrollPos(), (_POINT{80, 0}));

    psArticle->Resize({400, 2 * LINE});
    psArticle->PaintView();
    EXPECT_FALSE(psArticle->sHorizontalBar.bShown);
    EXPECT_TRUE(psArticle->sVerticalBar.bShown);
    EXPECT_EQ(psArticle->sVerticalBar.lPage, 2 * LINE);
}

TEST_F(Scrolling, OnlyANewWidthLaysTheTextOutAgainAndThePlaceIsKept) {
    const Article psArticle = Show(MakeSections(3, 9), "anchor=l1x3");
    psArticle->Resize({VIEW.cx, 3 * LINE});
    // While the scroll bar is being removed, the 16 pixels that the view gains do not count as a
    // new width, and the root cell stays.
    psArticle->SetRemovingScrollBar(true);
    psArticle->Resize({VIEW.cx + 16, 3 * LINE});
    psArticle->SetRemovingScrollBar(false);
    EXPECT_NE(psArticle->GetRootCell(), nullptr);

    // Two new widths in a row without a paint between them: the place must outlast the state in
    // which there is no root cell, until PaintView lays the text out again.
    psArticle->Resize({200, 3 * LINE});
    psArticle->Resize({100, 3 * LINE});
    EXPECT_EQ(psArticle->GetRootCell(), nullptr);
    EXPECT_EQ(GetLines(psArticle->PaintView()), "w1x3|w1x4|w1x5");
}

TEST_F(Scrolling, AViewNearerToTheTopThanToALabelStaysAtTheTop) {
    const Article psArticle = Show("a<BR>b<BR>c<BR><A NAME=label></A>d<BR>e<BR>f<BR>g");
    // The view is now 10 pixels from the top and 38 from the label at 48. Going back to the
    // nearest label after the new layout would wrongly jump to d.
    psArticle->LineScroll(ArtGlobal::DOWN);
    psArticle->Resize({100, VIEW.cy});
    EXPECT_EQ(GetTopLine(*psArticle), "a");
}

TEST_F(Scrolling, LeavesAShortLastSectionLineByLine) {
    // The anchor puts the last line at the top with empty space below it. A line up must start
    // from there; snapping to the ordinary end at 9 * 16 - 80 = 64 would show w4x0 first.
    const Article psArticle = Show(MakeSections(9, 1), "anchor=s8");
    psArticle->IdleUntilLoaded();
    psArticle->LineScroll(ArtGlobal::UP);
    EXPECT_EQ(GetLines(psArticle->PaintView()), "w7x0|w8x0");
}

class LowMemory : public ArticleFixture {
protected:
    /// Ten sections of ten lines and forty characters.
    Article ShowSections(const std::string& sKeys = {}) {
        // Has to be set before the article is opened.
        Configure("SimulateLowMemMode", "true");
        return Show(MakeSections(10, 10), sKeys);
    }

    // Names a line by its number in the whole article: 57 gives w5x7.
    static std::string GetLineName(int nLine) {
        return "w" + std::to_string(nLine / 10) + "x" + std::to_string(nLine % 10);
    }
};

TEST_F(LowMemory, TheBarCountsCharactersAndNothingLoadsInIdleTime) {
    const Article psArticle = ShowSections();
    psArticle->Idle();
    EXPECT_EQ(psArticle->GetRootCell()->GetLastLoaded(), 0);
    EXPECT_EQ(psArticle->sVerticalBar.lRange, MakeSections(10, 10).size());

    psArticle->ScrollTo(7 * 40 + 20, false);
    EXPECT_EQ(GetTopLine(*psArticle), "w7x5");
    EXPECT_EQ(psArticle->GetRootCell()->GetFirstLoaded(), 7);
    EXPECT_EQ(psArticle->sVerticalBar.lPos, 7 * 40 + 20);

    // Dragging the bar does not move the text in this mode; only ScrollTo does.
    psArticle->TrackScroll(0, false);
    EXPECT_EQ(GetTopLine(*psArticle), "w7x5");

    psArticle->ScrollTo(psArticle->sVerticalBar.lRange, false);
    EXPECT_EQ(GetTopLine(*psArticle), "w9x5");
    EXPECT_TRUE(psArticle->IsAtBottom());
}

TEST_F(LowMemory, ScrollsThroughTheWholeArticleWhileItDiscardsSections) {
    const Article psArticle = ShowSections("anchor=s5");
    constexpr size_t BALLAST_SIZE = 3'000'000;
    // Fills the article allocator until it reports low memory, which makes the article discard
    // sections while it scrolls. The smart pointer releases the block even when an assertion
    // leaves the test early.
    const std::unique_ptr<void, decltype(&ArtFree)> psBallast(ArtAllocate(BALLAST_SIZE), ArtFree);
    ASSERT_TRUE(GetArtAllocator().IsLowMemory());

    int nLine = 50;
    for (const auto& [eDirection, nEnd] : {std::pair(ArtGlobal::UP, 0), {ArtGlobal::DOWN, 95}}) {
        while (nLine != nEnd) {
            psArticle->PixelScroll(eDirection, LINE);
            nLine += eDirection == ArtGlobal::UP ? -1 : 1;
            ASSERT_EQ(GetTopLine(*psArticle), GetLineName(nLine));
            // At most two sections of ten lines may stay loaded at a time.
            ASSERT_LE(psArticle->GetRootCell()->GetLines().size(), 20U);
        }
        // At either end a further page step must not move the view.
        psArticle->PageScroll(eDirection);
        EXPECT_EQ(GetTopLine(*psArticle), GetLineName(nEnd));
    }

    psArticle->PixelScroll(ArtGlobal::UP, FAR);
    EXPECT_EQ(GetTopLine(*psArticle), "w0x0");
    psArticle->PixelScroll(ArtGlobal::DOWN, FAR);
    EXPECT_EQ(GetTopLine(*psArticle), "w9x5");
}

TEST_F(LowMemory, EverySectionIsMeasuredWholeHoweverFarTheMarkupHasBeenRead) {
    Configure("SimulateLowMemMode", "true");
    std::string sMarkup = "<TXROUTLINE><TXRLI ANCHOR=a><TXRLI ANCHOR=b><TXRLI ANCHOR=c>"
                          "</TXROUTLINE>unseen<A NAME=a></A>";
    for (int nLine = 0; nLine < 2000; ++nLine)
        sMarkup += "first<BR>";
    const Article psArticle = Show(sMarkup + "<A NAME=b></A><A NAME=c></A>third");

    // Section a holds 2000 * 5 = 10000 characters, so 9999 is its last one. If the section were
    // measured before its markup had been read to the end, the position would fall into a later
    // section.
    psArticle->ScrollTo(9999, false);
    EXPECT_EQ(GetTopLine(*psArticle), "first");
    psArticle->GoToAnchor("c");
    psArticle->GetRootCell()->LoadAllCells();
    // The largest position asks for the end of what is loaded: 10000 characters of a, none of b
    // and 5 of c. The word before the first section does not count.
    EXPECT_EQ(psArticle->GetLoadedTop(std::numeric_limits<int32_t>::max()), 10005);
}

} // namespace
