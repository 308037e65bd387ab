/*
 * Checks how an article's sections are loaded: a paint takes those it needs, and idle steps add
 * the rest around the starting anchor until nothing is left. The tests vary the anchor, the
 * outline and the clock, then compare the order, the drawn lines and the scroll position. Show
 * leaves the article's command in sCommand, which some tests extend with an anchor to open the
 * same article elsewhere. The words wNxM and labels lNxM name section N and line M, both counted
 * from 0.
 */
#include "ArticleBase/Foundation/ArtAllocator.h"
#include "ArticleBase/Foundation/BufferData.h"
#include "ArticleFixture.h"
#include "HostLibs/Files/ZCmdLine.h"
#include "support/BmpWriter.h"

#include <filesystem>
#include <sstream>

namespace {

using Loading = ArticleFixture;

// DrawWholeArticle draws only what is loaded, so it reveals which sections the paint took: s2 to
// s4, none before the anchor and none after the view was full.
TEST_F(Loading, APaintLoadsOnlyTheSectionsThatItShows) {
    const Article psArticle = Show(MakeSections(9, 2), "anchor=s2");
    EXPECT_EQ(GetLines(psArticle->DrawWholeArticle()), "w2x0|w2x1|w3x0|w3x1|w4x0|w4x1");
    EXPECT_FALSE(psArticle->IsLoaded());
}

// The anchor's section comes first, then one before it and one after it in turn. When one side
// runs out, the other goes on alone: from s3 the order is 3, 2, 4, 1, 0.
TEST_F(Loading, IdleStepsTakeSectionsOnAlternateSides) {
    sCommand = sDatabase.AddArticle(UID, MakeSections(5, 1));
    const std::pair<const char*, const char*> asCases[] = {
        {"s0", "01234"}, {"s2", "21304"}, {"s3", "32410"}, {"s4", "43210"}};
    for (const auto& [pszAnchor, pszOrder] : asCases) {
        const Article psArticle = Attach("article uid=99");
        psArticle->Navigate(ZCmdLine(sCommand + " anchor=" + pszAnchor));

        std::string sOrder;
        while (psArticle->IsLoading()) {
            psArticle->Idle();
            // Notes a section the first time it is held. Sections arriving in one step would be
            // noted in rising order, so "21" also proves that they came in separate steps.
            for (const char cDigit : {'0', '1', '2', '3', '4'}) {
                if (psArticle->GetRootCell()->HoldsSection(cDigit - '0') &&
                    sOrder.find(cDigit) == std::string::npos)
                    sOrder += cDigit;
            }
        }
        EXPECT_EQ(sOrder, pszOrder);
        // It all fits, so the bar goes and the view shows the top.
        EXPECT_FALSE(psArticle->sVerticalBar.bShown);
        EXPECT_EQ(GetLines(psArticle->PaintView()), "w0x0|w1x0|w2x0|w3x0|w4x0");
    }
}

// Sections added above the view push the text down, so the scroll position has to grow with them
// or the top line would change between idle steps.
TEST_F(Loading, FromAnyAnchorEndsInTheSameLayoutAndNeverMovesTheText) {
    const Article psFromTop = Show(MakeSections(6, 4));
    psFromTop->IdleUntilLoaded();
    const std::string sWhole = GetLines(psFromTop->DrawWholeArticle());

    for (int nStart = 0; nStart < 6; ++nStart) {
        const std::string sNumber = std::to_string(nStart);
        const Article psArticle = Open(sCommand + " anchor=s" + sNumber);
        // A hasty clock makes each section take several steps.
        psArticle->GetSurface().nTicksPerReading = 200;
        while (psArticle->IsLoading()) {
            psArticle->Idle();
            ASSERT_EQ(GetTopLine(*psArticle), "w" + sNumber + "x0");
        }
        EXPECT_EQ(GetLines(psArticle->DrawWholeArticle()), sWhole);
        EXPECT_EQ(psArticle->GetRootCell()->FindLabel("l1x2"), 6 * LINE);
        EXPECT_EQ(psArticle->sVerticalBar.lPos, nStart * 4 * LINE);
    }
}

TEST_F(Loading, ASectionThatAPaintTakesFromTheIdleStepsIsMovedInOnce) {
    const Article psArticle = Show(MakeSections(3, 6));
    psArticle->GetSurface().nTicksPerReading = 200;
    ASSERT_TRUE(psArticle->Idle());
    psArticle->GetRootCell()->LoadCellsUpTo(7 * LINE);
    psArticle->IdleUntilLoaded();

    EXPECT_EQ(psArticle->GetRootCell()->GetLines().size(), 18U);
}

// The shown text starts at the first entry's anchor, which is why "0" is missing from the first
// case. Entries without an anchor are passed over, and if the first anchor is not found the whole
// text is shown, even though a later entry would be valid.
TEST_F(Loading, TheOutlineDecidesWhatIsShown) {
    const std::string sText = "0<BR><A NAME=a></A>1<BR><A NAME=b></A>2<BR><A NAME=c></A>3";
    const struct {
        std::string sEntries;
        std::string sKeys;
        const char* pszShown;
    } asCases[] = {
        {"<TXRLI ANCHOR=a><TXRLI><TXRLI ANCHOR=c>", "", "1|2|3"},
        {"", "", "0|1|2|3"},
        {"<TXRLI NAME=x>", "", "0|1|2|3"},
        {"<TXRLI ANCHOR=lost><TXRLI ANCHOR=b>", "", "0|1|2|3"},
        // A section that cannot be made ends the loading on its own side only.
        {"<TXRLI ANCHOR=a><TXRLI ANCHOR=lost><TXRLI ANCHOR=b><TXRLI ANCHOR=c>", "anchor=b", "2|3"},
        {"<TXRLI ANCHOR=a><TXRLI ANCHOR=b><TXRLI ANCHOR=c><TXRLI ANCHOR=lost>", "anchor=c",
         "1|2|3"},
        {"<TXRLI ANCHOR=a><TXRLI ANCHOR=lost>", "anchor=lost", "1|2|3"},
    };
    // Each case gets a UID of its own, so no case opens the article of another.
    int32_t lUId = 0;
    for (const auto& sCase : asCases) {
        const std::string sMarkup = "<TXROUTLINE>" + sCase.sEntries + "</TXROUTLINE>" + sText;
        const Article psArticle = Attach("article uid=99");
        psArticle->Navigate(ZCmdLine(sDatabase.AddArticle(++lUId, sMarkup) + " " + sCase.sKeys));
        psArticle->IdleUntilLoaded();
        EXPECT_EQ(GetLines(psArticle->PaintView()), sCase.pszShown) << sCase.sEntries;
        // An outline that is empty or of no use still exists; only markup without the outline tag
        // gives none.
        EXPECT_NE(psArticle->GetOutline(), nullptr);
    }
    EXPECT_EQ(Open(sDatabase.AddArticle(++lUId, sText))->GetOutline(), nullptr);
}

// Each step from b to a runs backward, and following all 100 entries would repeat the text 50
// times. Loading ends after seven sections.
TEST_F(Loading, AnOutlineThatRunsBackwardRepeatsTheTextOnlyAFewTimes) {
    std::string sOutline;
    for (int nPair = 0; nPair < 50; ++nPair)
        sOutline += "<TXRLI ANCHOR=a><TXRLI ANCHOR=b>";
    const Article psArticle =
        Show("<TXROUTLINE>" + sOutline + "</TXROUTLINE><A NAME=a></A>1<A NAME=b></A>2");
    psArticle->IdleUntilLoaded();
    EXPECT_EQ(GetLines(psArticle->DrawWholeArticle()), "1|2|1|2|1|2|1");
}

TEST_F(Loading, PreloadingMakesOneSectionWithoutRoomForTheWholeFile) {
    Configure("ArticlePreload", "true");
    const std::string sPath = sProfile.Write("base", "<HTML>top" + MakeSections(3, 9) + "</HTML>");
    // Makes the file's size huge while its text stays small, so a buffer sized by the file would
    // show in the usage report.
    std::filesystem::resize_file(sPath, 500'000'000);
    const Article psArticle = Open("article file=" + sPath);

    EXPECT_TRUE(psArticle->IsLoaded());
    EXPECT_EQ(GetTopLine(*psArticle), "topw0x0");
    std::ostringstream sReport;
    BufferData::ReportUsage(sReport);
    // Reads the number after the last blank of the report, so the report must end in its figure.
    EXPECT_LT(std::stoll(sReport.str().substr(sReport.str().rfind(' '))), 1'000'000);
}

// The jumps to s2 and back must leave the picture in section 0 paintable, and exactly once, while
// no painted text may still be marked as selected.
TEST_F(Loading, AJumpThatKeepsTheSectionsDropsTheSelectionAndKeepsPicturesWorking) {
    const std::string sPicture = sProfile.Write("dot.bmp", MakeBmp(8, 8, 0));
    std::string sMarkup = MakeSections(3, 9);
    sMarkup.insert(sMarkup.find("w0x1"), "<IMG WIDTH=8 HEIGHT=8 SRC=\"" + sPicture + "\">");
    const Article psArticle = Show(sMarkup);
    Select(*psArticle, "w0x2", "w0x3");

    psArticle->GoToAnchor("s2");
    psArticle->PaintView();
    psArticle->GoToAnchor("s0");
    psArticle->PaintView();
    psArticle->IdleUntilLoaded();
    psArticle->GetSurface().RunIdleWork();

    const ViewportRecord sRecord = psArticle->PaintView();
    EXPECT_EQ(sRecord.asPictures.size(), 1U);
    EXPECT_TRUE(std::ranges::none_of(sRecord.asTexts, &ViewportRecord::Text::bSelected));
}

// At scroll position 100 the view covers rows 100 to 179. The first and last rectangles miss it by
// one row, and the others are clipped and shifted: 90 to 109 becomes 0 to 9, and 170 to 900
// becomes 70 to 79.
TEST_F(Loading, OnlyWhatLiesInTheViewIsInvalidated) {
    const Article psArticle = Show(MakeSections(1, 30));
    psArticle->ScrollTo(100, false);
    // Clears what opening and scrolling recorded, so that only the four calls below count.
    psArticle->GetSurface().TakeRecord();

    for (const RECTANGLE& sRect : {RECTANGLE(0, 0, 9, 99), RECTANGLE(5, 90, 9, 109),
                                   RECTANGLE(5, 170, 9, 900), RECTANGLE(0, 180, 9, 189)})
        psArticle->InvalidateDocRect(sRect);
    EXPECT_EQ(psArticle->GetSurface().sRecord.asInvalidated,
              (std::vector<RECTANGLE>{{5, 0, 9, 9}, {5, 70, 9, 79}}));
}

// The first reading fills caches that outlive the article, so the bytes in use are compared
// between the first and the second. Each reading takes a single explicit idle step, so the article
// may be closed before it is fully loaded.
TEST_F(Loading, ClosingAnArticleGivesAllItsMemoryBack) {
    const auto Read = [&] {
        const Article psArticle = Open(sCommand + " anchor=l2x2");
        psArticle->FindNext("w0x3");
        psArticle->Resize({200, 50});
        psArticle->PaintView();
        psArticle->Idle();
    };
    sCommand = sDatabase.AddArticle(UID, MakeSections(4, 9) + "<TABLE><TR><TD>a<TD>b</TABLE>");
    Read();
    const size_t nBytesInUse = GetArtAllocator().GetBytesInUse();
    Read();
    EXPECT_EQ(GetArtAllocator().GetBytesInUse(), nBytesInUse);
}

} // namespace
