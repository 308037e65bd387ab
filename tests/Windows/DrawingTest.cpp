/*
 * Opens small articles in a test window and checks the pixels it paints for colors, table lines,
 * fonts, pictures and wallpaper. A test gives a TestHost its style options, files or database
 * entries, opens markup in it and takes the screen as a Pixels object, which it searches, counts
 * or compares with another. The options belong in place before the article is opened, so tests
 * that vary them make a new host for each case. The table helpers build on one another:
 * IsTableLine judges one pixel, and the others turn its answers into runs, gaps and a corner from
 * which the table test works out where each frame must be.
 */
#include "Windows/support/Articles.h"
#include "Windows/support/TestHost.h"
#include "support/BmpWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// The tests write these colors again as text in their style options, GREEN as "0, 160, 0" and RED
// as "200, 0, 0", so the two forms must change together.
constexpr COLORREF RED = RGB(200, 0, 0);
constexpr COLORREF GREEN = RGB(0, 160, 0);
// Where an icon has this color, the icon test expects to see the paper.
constexpr COLORREF MAGENTA = RGB(255, 0, 255);

/// A wallpaper whose every pixel tells where in the tile it is.
constexpr int TILE_WIDTH = 50;
constexpr int TILE_HEIGHT = 64;

// Fills the bitmap and also predicts the screen, since it repeats past the tile's edges. Red runs
// from 100 to 149 and green from 100 to 163, so neither leaves its byte and no two places in a
// tile share a color. For example, (249, 127) gives 149 and 163, and (250, 128) starts over with
// 100 and 100.
uint32_t GetTileColor(int nX, int nY) {
    return RGB(100 + nX % TILE_WIDTH, 100 + nY % TILE_HEIGHT, 222);
}

// TXRSRC takes the source that AddPicture returned. Pictures that lie in files are named by SRC
// instead, in the tests that use them.
std::string MakeImage(const std::string& sSource, const std::string& sAttributes = {}) {
    return "<IMG TXRSRC=\"" + sSource + "\" " + sAttributes + ">";
}

/// A word in each of the 24 fonts that one size of text can have.
std::string MakeEveryLook(int nSize) {
    std::string sMarkup = "<FONT SIZE=" + std::to_string(nSize) + ">";
    std::string sWords = "x <SUP>y</SUP> <SUB>z</SUB> ";
    // Each round doubles the text by adding a copy of it inside the tag, so 3 words become 6, 12
    // and 24, and every mix of bold, italic and underlined occurs with plain, raised and lowered
    // text.
    for (const std::string sTag : {"B", "I", "U"})
        sWords += "<" + sTag + ">" + sWords + "</" + sTag + ">";
    return sMarkup + sWords + "</FONT><BR>";
}

/// A rectangle in a form that the test's messages can show.
std::array<LONG, 4> GetEdges(const RECT& sRect) {
    return {sRect.left, sRect.top, sRect.right, sRect.bottom};
}

/// The two shades of the paper in which tables draw their lines.
constexpr COLORREF SLIGHT_SHADE = RGB(215, 210, 200);
// Both shades are fixed, so IsTableLine can find lines only in articles on the test host's own
// background. With another BackgroundColor a table has other shades, as the color test shows.
constexpr COLORREF STRONG_SHADE = RGB(175, 170, 160);

// Compares exactly and takes either shade, so a line found by it may be from the light or the dark
// side of a bevel.
bool IsTableLine(const Pixels& sPixels, POINT sPoint) {
    const COLORREF nColor = sPixels.At(sPoint);
    return nColor == SLIGHT_SHADE || nColor == STRONG_SHADE;
}

/// The stretches of table lines along a row or a column of pixels, each as its first and last
/// position.
std::vector<std::pair<LONG, LONG>> FindLineRuns(const Pixels& sPixels, POINT sFrom, POINT sStep,
                                                LONG nCount) {
    std::vector<std::pair<LONG, LONG>> asRuns;
    bool bInRun = false;
    // Runs are kept as step counts while walking and become coordinates only at the end.
    for (LONG n = 0; n < nCount; ++n) {
        const POINT sPoint{sFrom.x + n * sStep.x, sFrom.y + n * sStep.y};
        const bool bLine = IsTableLine(sPixels, sPoint);
        // A run opens with its first and last position equal, so a line one pixel thick is a run
        // such as (4, 4). Each further line pixel only moves the last position.
        if (bLine && !bInRun)
            asRuns.emplace_back(n, n);
        if (bLine)
            asRuns.back().second = n;
        bInRun = bLine;
    }
    // Adds the counts to whichever coordinate changes. From {20, 5} with the step {0, 1}, the
    // steps 3 to 7 become the rows 8 to 12. The count is added unscaled, so the step must be 1
    // along one axis and 0 along the other.
    for (auto& [nFirst, nLast] : asRuns) {
        nFirst = sStep.x != 0 ? sFrom.x + nFirst : sFrom.y + nFirst;
        nLast = sStep.x != 0 ? sFrom.x + nLast : sFrom.y + nLast;
    }
    return asRuns;
}

/// The pixels of the ring round a rectangle, its right column and bottom row included, that are
/// not drawn as a table's line.
std::vector<POINT> FindGapsInRing(const Pixels& sPixels, const RECT& sRing) {
    std::vector<POINT> asGaps;
    const auto Check = [&](LONG nX, LONG nY) {
        if (!IsTableLine(sPixels, {nX, nY}))
            asGaps.push_back({nX, nY});
    };
    // Right and bottom are the ring's last pixels here, not the ones past it as in most uses of
    // RECT. Callers that start from an exclusive rectangle must subtract 1.
    for (LONG nX = sRing.left; nX <= sRing.right; ++nX) {
        Check(nX, sRing.top);
        Check(nX, sRing.bottom);
    }
    // The corners were checked with the top and bottom rows, so leaving them out here keeps a
    // missing corner from being listed twice.
    for (LONG nY = sRing.top + 1; nY < sRing.bottom; ++nY) {
        Check(sRing.left, nY);
        Check(sRing.right, nY);
    }
    return asGaps;
}

/// The left column and the top row of all table lines within the part.
POINT FindTopLeftLine(const Pixels& sPixels, const RECT& sPart) {
    // Without a line in the part this start value is the answer. FindLineRuns then has no pixels
    // to walk, and the table test stops at its count of rows.
    POINT sFound{sPart.right, sPart.bottom};
    for (LONG nY = sPart.top; nY < sPart.bottom; ++nY) {
        for (LONG nX = sPart.left; nX < sPart.right; ++nX) {
            // Column and row are lowered independently, so the point returned need not be a line
            // pixel itself.
            if (IsTableLine(sPixels, {nX, nY}))
                sFound = {std::min(sFound.x, nX), std::min(sFound.y, nY)};
        }
    }
    return sFound;
}

// An empty list gives an empty string. Comparing with "" therefore checks that there are no gaps
// and, on failure, prints where they are, as in " (3, 4) (5, 6)".
std::string Describe(const std::vector<POINT>& asPoints) {
    std::string sText;
    for (const POINT& sPoint : asPoints)
        sText += " (" + std::to_string(sPoint.x) + ", " + std::to_string(sPoint.y) + ")";
    return sText;
}

} // namespace

// Type 2 has a color and gets it if the count reaches 2, even when the count is enormous. Type 3
// lies beyond the count, 0 and -5 lie below the first type, and a count of -1 leaves type 2
// without its color, so all of these fall back to the first link color.
TEST(Colors, ALinkTypeWithoutAColorOfItsOwnGetsTheFirst) {
    const struct {
        const char* pszCount;
        const char* pszType;
        COLORREF nExpected;
    } asCases[] = {
        {"2", "2", GREEN},           {"2", "3", TestHost::LINK},  {"2", "0", TestHost::LINK},
        {"2", "-5", TestHost::LINK}, {"-1", "2", TestHost::LINK}, {"2000000000", "2", GREEN},
    };
    // Taken by reference because the message works out the case's index from its address. A copy
    // would not lie in the array.
    for (const auto& sCase : asCases) {
        TestHost sHost({.sStyleOptions = std::string("HotTextColor2=0, 160, 0\n") +
                                         "NumberOfHotTextColors=" + sCase.pszCount});
        sHost.Open(std::string("<A TXRREF=go TXRTYPE=") + sCase.pszType + ">hot text</A>");
        EXPECT_GT(sHost.GetPixels().Count(sCase.nExpected), 0U) << &sCase - asCases;
    }
}

// The shade expected of a border is the background moved by 80 in each channel and held within a
// byte. For the bright background 255 becomes 175 and 60 stops at 0; for the dark one 0 becomes 80
// and 240 stops at 255. The second case sets no LineColor and expects the rule in the color of
// normal text.
TEST(Colors, RulesHaveTheLineColorAndTableBordersShadesOfTheBackground) {
    const struct {
        const char* pszOptions;
        const char* pszMarkup;
        COLORREF nExpected;
    } asCases[] = {
        {"LineColor=0, 160, 0", "<HR>", GREEN},
        {"NormalTextColor=200, 0, 0", "<HR>", RED},
        {"BackgroundColor=255, 255, 60", "<TABLE BORDER=2><TR><TD>a</TABLE>", RGB(175, 175, 0)},
        {"BackgroundColor=0, 0, 240", "<TABLE BORDER=2><TR><TD>a</TABLE>", RGB(80, 80, 255)},
    };
    for (const auto& sCase : asCases) {
        TestHost sHost({.sStyleOptions = sCase.pszOptions});
        sHost.Open(sCase.pszMarkup);
        EXPECT_GT(sHost.GetPixels().Count(sCase.nExpected), 10U) << sCase.pszOptions;
    }
}

// Each ring is found from its top and left lines, and must then be closed on all four sides.
TEST(Tables, DrawEveryRingOfTheirBevelAndOfTheirCellsFramesWhole) {
    // An empty spacing leaves CELLSPACING out of the markup, so the default spacing is covered
    // too.
    const struct {
        int nBorder;
        std::string sSpacing;
    } asCases[] = {{1, ""},
                   {3, "CELLSPACING=4"},
                   {2, "CELLSPACING=7"},
                   {1, "CELLSPACING=9"},
                   {5, "CELLSPACING=6"},
                   {4, ""}};
    TestHost sHost;
    int32_t lUId = 0;
    for (const auto& sCase : asCases) {
        const int nBorder = sCase.nBorder;
        const std::string sAttributes = "BORDER=" + std::to_string(nBorder) + " " + sCase.sSpacing;
        SCOPED_TRACE(sAttributes);
        sHost.Open("<TABLE " + sAttributes +
                       "><TR><TD>one<TD>two<TD>three<TR><TD>four<TD COLSPAN=2>five<TR><TD "
                       "COLSPAN=3>six</TABLE>",
                   ++lUId);
        const Pixels sPixels = sHost.GetPixels();
        CRect sTable;
        const CRect sSlight = sPixels.Find(SLIGHT_SHADE);
        const CRect sStrong = sPixels.Find(STRONG_SHADE);
        // The two shades together give the table's outer edges, whichever shade a side is drawn
        // in.
        UnionRect(&sTable, &sSlight, &sStrong);
        ASSERT_FALSE(IsRectEmpty(&sTable));

        // A border of 3 is three rings, one inside the other, at depths 0, 1 and 2. The 1 is
        // subtracted because the found rectangle ends past its last pixel, while FindGapsInRing
        // wants the last pixel itself.
        for (int nDepth = 0; nDepth < nBorder; ++nDepth) {
            const RECT sRing{sTable.left + nDepth, sTable.top + nDepth, sTable.right - 1 - nDepth,
                             sTable.bottom - 1 - nDepth};
            EXPECT_EQ(Describe(FindGapsInRing(sPixels, sRing)), "") << "bevel " << nDepth;
        }

        // Leaves the bevel out, so that the lines found from here on belong to the cells' frames.
        // Right and bottom are exclusive again.
        const RECT sInside{sTable.left + nBorder, sTable.top + nBorder, sTable.right - nBorder,
                           sTable.bottom - nBorder};
        const POINT sFrames = FindTopLeftLine(sPixels, sInside);
        // Walks down the left sides of the first cells, where each row of the table makes one run.
        // Only the spacing between the frames separates the runs, so a CELLSPACING of 0 would
        // merge them.
        const auto asRows = FindLineRuns(sPixels, sFrames, {0, 1}, sInside.bottom - sFrames.y);
        ASSERT_EQ(asRows.size(), 3U);
        // The second row's COLSPAN=2 and the third row's COLSPAN=3 leave them two cells and one.
        const size_t anCellsInRow[] = {3, 2, 1};
        for (size_t nRow = 0; nRow < asRows.size(); ++nRow) {
            const auto [nTop, nBottom] = asRows[nRow];
            // Walks along the top lines of the row's frames, so a run gives a cell's left and
            // right columns. Run ends are inclusive, which is just what FindGapsInRing takes, so
            // nothing is subtracted below.
            const auto asCells =
                FindLineRuns(sPixels, {sFrames.x, nTop}, {1, 0}, sInside.right - sFrames.x);
            ASSERT_EQ(asCells.size(), anCellsInRow[nRow]) << "row " << nRow;
            for (const auto& [nLeft, nRight] : asCells)
                EXPECT_EQ(Describe(FindGapsInRing(sPixels, {nLeft, nTop, nRight, nBottom})), "")
                    << "cell at " << nLeft << ", " << nTop;
        }
    }
}

// A list whose first face is missing must draw exactly what the second face draws alone. The last
// check shows that order counts, since Arial is taken before Courier New. Both faces have to be
// installed for this to mean anything.
TEST(Fonts, AFaceThatIsNotInstalledGivesWayToTheNext) {
    const auto DrawWith = [](const std::string& sFaces) {
        TestHost sHost;
        // The sheet has a single face and a single style, so nothing but the list of faces can
        // make two of the pictures differ.
        sHost.sProfile.Write("brimlows.sty",
                             "[TypeFace]\nText\n0-255=" + sFaces + "\n[Style]\nNORMAL=Text 14\n");
        sHost.Open("Some words");
        return sHost.GetPixels();
    };
    const Pixels sCourier = DrawWith("Courier New");
    EXPECT_TRUE(DrawWith("No Such Face|Courier New|Arial") == sCourier);
    EXPECT_FALSE(DrawWith("Arial|Courier New") == sCourier);
}

// Each size brings 24 fonts, so six other sizes put 144 in use before size 7 is drawn. The result
// must equal the picture from a host that drew size 7 alone.
TEST(Fonts, ThoseBeyondTheFirstHundredLookLikeAnyOther) {
    const auto DrawAfter = [](int nOtherSizes) {
        TestHost sHost;
        for (int nSize = 1; nSize <= nOtherSizes; ++nSize)
            sHost.Open(MakeEveryLook(nSize), nSize);
        // The link comes last, so seeing its color tells that the words above it are in view as
        // well. Otherwise equal pictures could hide fonts that were never on the screen.
        sHost.Open(MakeEveryLook(7) + MakeLink("go", "below"), 7);
        return sHost.GetPixels();
    };
    const Pixels sExpected = DrawAfter(0);
    EXPECT_GT(sExpected.Count(TestHost::LINK), 0U);
    EXPECT_TRUE(DrawAfter(6) == sExpected);
}

/// What plain text took from the measures of its style, read off the screen: the line height that
/// the window answers, how far the second line of a paragraph is indented, and how far apart its
/// lines stand.
struct Measured {
    int nLineHeight;
    int nIndent;
    int nLinePitch;
    /// Of a character, from one letter x to the next but one.
    int nCharWidth;

    bool operator==(const Measured&) const = default;
    // GoogleTest finds this function through the type of its argument and uses it in failure
    // messages and in PrintToString.
    friend void PrintTo(const Measured& sMeasured, std::ostream* psOut) {
        *psOut << "line height " << sMeasured.nLineHeight << ", indent " << sMeasured.nIndent
               << ", lines " << sMeasured.nLinePitch << " apart, characters "
               << sMeasured.nCharWidth << " wide";
    }
};

/// For a paragraph of "x x x ..." whose lines but the first are indented.
Measured MeasureIndentedParagraph(const TestHost& sHost) {
    const Pixels sPixels = sHost.GetPixels();
    // Whatever is not exactly the paper's color is ink, smoothed edges included, so the window
    // must show no selection or wallpaper while it is measured.
    const auto IsInk = [&](int nX, int nY) { return sPixels.At({nX, nY}) != TestHost::PAPER; };
    const auto HasInk = [&](int nY) {
        for (int nX = 0; nX < TestHost::WIDTH; ++nX) {
            if (IsInk(nX, nY))
                return true;
        }
        return false;
    };
    // The tops of the first three lines' ink. The first line may be taller than the rest.
    std::vector<int> anTops;
    // A line starts at a row with ink that follows a row without. This works for the letter x,
    // which has ink in each of its rows; an i would count as two lines because of its dot.
    for (int nY = 0; nY < TestHost::HEIGHT && anTops.size() < 4; ++nY) {
        if (HasInk(nY) && (nY == 0 || !HasInk(nY - 1)))
            anTops.push_back(nY);
    }
    // Fills up with the window's height, so that with too few lines the indexes below stay valid
    // and the measures merely come out wrong.
    anTops.resize(4, TestHost::HEIGHT);
    // Where the letters of a line begin.
    const auto GetStarts = [&](int nTop, int nBottom) {
        std::vector<int> anStarts;
        bool bInLetter = false;
        for (int nX = 0; nX < TestHost::WIDTH; ++nX) {
            bool bInk = false;
            for (int nY = nTop; nY < nBottom && !bInk; ++nY)
                bInk = IsInk(nX, nY);
            // A letter starts at a column with ink after one without. The blanks between the words
            // keep neighboring letters apart.
            if (bInk && !bInLetter)
                anStarts.push_back(nX);
            bInLetter = bInk;
        }
        // Cuts the list to the first two letters, or fills it with -1 when the line has fewer.
        anStarts.resize(2, -1);
        return anStarts;
    };
    const std::vector<int> anFirst = GetStarts(anTops[0], anTops[1]);
    const std::vector<int> anSecond = GetStarts(anTops[1], anTops[2]);
    // The pitch is taken from the second line to the third because the first may be taller. Two
    // neighboring letters are one x and one blank apart, so starts at 10 and 26 mean a character
    // width of 8, given a blank as wide as the x.
    return {sHost->GetBaseStyle(), anSecond[0] - anFirst[0], anTops[2] - anTops[1],
            (anFirst[1] - anFirst[0]) / 2};
}

/// The order in which a process first meets the three font sizes.
class FontSizes : public testing::TestWithParam<std::array<ZArticleFont::FontSizes, 3>> {};

// The style sheet is the process's. What it keeps of its styles serves every window, so every
// size measured from a style must follow the font size, whichever size came first.
TEST_P(FontSizes, TheLineHeightAndAnIndentInCharactersFollowTheFontSize) {
    // Indexed by the enum's values, which must therefore run from 0 for small to 2 for large. The
    // comparison by size at the end relies on the same order.
    const char* const apszNames[] = {"Small", "Regular", "Large"};
    TestHost sHost;
    // Written before the first article is shown, so that the window starts out in the first size
    // of the tested order.
    sHost.sProfile.Write("ArticleUser.ini",
                         std::string("[Article]\nFontSize=") + apszNames[GetParam()[0]] + "\n");
    std::string sWords;
    // The measuring needs three lines, so the words must be enough to wrap twice even at the
    // smallest size.
    for (int nWord = 0; nWord < 200; ++nWord)
        sWords += "x ";
    const std::string sCommand =
        sHost.sDatabase.AddArticle(1, "<TXROUTDENT>" + sWords + "</TXROUTDENT>", "Indented");
    const auto Show = [&] {
        sHost->AcceptArticleCommand(sCommand.c_str());
        sHost.WaitUntilLoaded();
    };
    Show();
    std::vector<int> anLineHeights;
    for (const ZArticleFont::FontSizes eSize : GetParam()) {
        SCOPED_TRACE(apszNames[eSize]);
        sHost->SetFontSize(eSize);
        sHost.WaitUntilLoaded();
        const Measured sShown = MeasureIndentedParagraph(sHost);
        EXPECT_EQ(sShown.nLineHeight, sShown.nLinePitch) << testing::PrintToString(sShown);
        // The outdent amounts to eight characters of the present size: with characters 9 pixels
        // wide the second line starts 72 pixels further right. An indent kept from an earlier size
        // would not fit.
        EXPECT_EQ(sShown.nIndent, 8 * sShown.nCharWidth) << testing::PrintToString(sShown);
        anLineHeights.push_back(sShown.nLineHeight);

        // Measures the same size in a window that never saw it change. The argument is evaluated
        // first, so the new window is made before the old one is deleted.
        sHost.psWindow.reset(ZArticleChildWindow::Make(sHost));
        Show();
        EXPECT_EQ(MeasureIndentedParagraph(sHost), sShown) << "in a new window";
    }
    // Puts the heights from the order of showing into the order of size. For large, small, regular
    // with heights 30, 16 and 20, this gives 16, 20 and 30.
    std::vector<int> anBySize(3);
    for (size_t nSize = 0; nSize < 3; ++nSize)
        anBySize[GetParam()[nSize]] = anLineHeights[nSize];
    EXPECT_LT(anBySize[0], anBySize[1]);
    EXPECT_LT(anBySize[1], anBySize[2]);
}

// The three orders are rotations of one another, so each size comes first once.
INSTANTIATE_TEST_SUITE_P(
    FirstSmallRegularOrLarge, FontSizes,
    testing::Values(std::array{ZArticleFont::SMALL, ZArticleFont::REGULAR, ZArticleFont::LARGE},
                    std::array{ZArticleFont::REGULAR, ZArticleFont::LARGE, ZArticleFont::SMALL},
                    std::array{ZArticleFont::LARGE, ZArticleFont::SMALL, ZArticleFont::REGULAR}));

TEST(Pictures, OneThatIsLoadedLateCoversAllOfItsPlaceholder) {
    TestHost sHost;
    sHost.sProfile.Write("red.bmp", MakeBmp(40, 30, RED));
    for (const std::string sAlign : {"", " ALIGN=RIGHT"}) {
        sHost.Open("<IMG SRC=\"file://" + sHost.sProfile.GetPath("red.bmp") +
                       "\" WIDTH=40 HEIGHT=30" + sAlign + ">text",
                   sAlign.empty() ? 1 : 2);
        // Waits only for the first red pixel and then counts at once, so a picture that replaced
        // just a part of its placeholder would show up as fewer than 1200 pixels.
        sHost.WaitUntil([&] { return sHost.GetPixels().Count(RED) > 0; });
        EXPECT_EQ(sHost.GetPixels().Count(RED), 40U * 30U) << sAlign;
    }
}

// The bare picture gives the corner to measure from. The spacing moves the frame by 6 and 4
// pixels, and the border moves the picture 3 further, to 9 and 7 in all.
TEST(Pictures, StandInsideTheirSpacingAndAFrameInTheColorOfTheirLink) {
    TestHost sHost;
    const std::string sSource = sHost.sDatabase.AddPicture(9, MakeBmp(40, 30, RED));
    sHost.Open(MakeImage(sSource));
    const CRect sBare = sHost.GetPixels().Find(RED);

    sHost.Open(MakeLink("go", MakeImage(sSource, "HSPACE=6 VSPACE=4 BORDER=3")), 2);
    const CRect sFrame = sHost.GetPixels().Find(TestHost::LINK);
    EXPECT_EQ(sFrame.left, sBare.left + 6);
    EXPECT_EQ(sFrame.top, sBare.top + 4);
    EXPECT_EQ(sHost.GetPixels().Find(RED).left, sFrame.left + 3);
    EXPECT_EQ(sHost.GetPixels().Find(RED).top, sFrame.top + 3);

    // Twice this border is 4000000000, more than a 32-bit signed integer holds. The frame must
    // still cover the window instead of vanishing.
    sHost.Open(MakeLink("go", MakeImage(sSource, "BORDER=2000000000")), 3);
    EXPECT_EQ(sHost.GetPixels().At({100, 100}), TestHost::LINK);
}

TEST(Pictures, TheirFrameSurroundsEveryPixelOfThePicture) {
    TestHost sHost({.sStyleOptions = "LineColor=0, 160, 0"});
    const std::string sSource = sHost.sDatabase.AddPicture(9, MakeBmp(40, 30, RED));
    for (const int nBorder : {1, 3}) {
        sHost.Open(MakeImage(sSource, "BORDER=" + std::to_string(nBorder)), nBorder);
        const Pixels sPixels = sHost.GetPixels();
        const CRect sFrame = sPixels.Find(GREEN);
        // With a border of 1 this is 42 * 32 = 1344, of which 144 pixels are frame; with 3 it is
        // 46 * 36 = 1656, of which 456 are. Box and count together show that the frame has no
        // holes and hides nothing of the picture.
        const int nInFrame = (40 + 2 * nBorder) * (30 + 2 * nBorder);
        EXPECT_EQ(sFrame.Width() * sFrame.Height(), nInFrame) << nBorder;
        EXPECT_EQ(sPixels.Count(GREEN), nInFrame - 40U * 30U) << nBorder;
        EXPECT_EQ(GetEdges(sPixels.Find(RED)),
                  GetEdges({sFrame.left + nBorder, sFrame.top + nBorder, sFrame.right - nBorder,
                            sFrame.bottom - nBorder}))
            << nBorder;
        EXPECT_EQ(sPixels.Count(RED), 40U * 30U) << nBorder;
    }
}

TEST(Pictures, OneThatIsMissingIsFramedOverItsWholeSize) {
    TestHost sHost;
    sHost.Open("<IMG SRC=\"file://" + sHost.sProfile.GetPath("none.bmp") +
               "\" WIDTH=40 HEIGHT=30>");
    const Pixels sPixels = sHost.GetPixels();
    const CRect sFrame = sPixels.Find(RGB(0, 0, 0));
    EXPECT_EQ(sFrame.Width(), 40);
    EXPECT_EQ(sFrame.Height(), 30);
    // The left and right sides count 28 pixels each, because their corners already belong to the
    // 40 of the top and bottom rows.
    EXPECT_EQ(sPixels.Count(RGB(0, 0, 0)), 2U * 40U + 2U * 28U);
}

// Room is kept for a missing picture only if both width and height are given. With one of them or
// neither, the text must close up exactly as if the tag were not there.
TEST(Pictures, OneThatIsMissingWithoutItsSizeIsNeitherDrawnNorGivenRoom) {
    TestHost sHost;
    sHost.Open("one two");
    const Pixels sPlain = sHost.GetPixels();
    const std::string sMissing = "\"file://" + sHost.sProfile.GetPath("none.bmp") + "\"";
    int32_t lUId = 1;
    for (const std::string sSize : {"", " WIDTH=40", " HEIGHT=30"}) {
        sHost.Open("one <IMG SRC=" + sMissing + sSize + ">two", ++lUId);
        EXPECT_TRUE(sHost.GetPixels() == sPlain) << sSize;
    }
}

// The data starts with the letters of a bitmap's signature but has no usable header. Its HSPACE
// must disappear along with the picture.
TEST(Pictures, OneThatCannotBeReadTakesNoRoom) {
    TestHost sHost;
    sHost.Open("one two");
    const Pixels sPlain = sHost.GetPixels();
    sHost.Open(
        "one " + MakeImage(sHost.sDatabase.AddPicture(9, "BM cut short"), "HSPACE=9") + "two", 2);
    EXPECT_TRUE(sHost.GetPixels() == sPlain);
}

// The four left columns of the icon are see-through, which leaves 12 * 16 green pixels. The pixel
// just left of the green therefore still lies in the icon and must have the paper's color.
TEST(Pictures, TheBackgroundShowsThroughAnIcon) {
    TestHost sHost;
    sHost.sDatabase.AddIcon("default",
                            MakeBmp(16, 16, [](int nX, int) { return nX < 4 ? MAGENTA : GREEN; }));
    sHost.sDatabase.AddLink(1, "here", "See also", "go");
    sHost.Open("<A NAME=here></A>text");

    const Pixels sPixels = sHost.GetPixels();
    const CRect sIcon = sPixels.Find(GREEN);
    ASSERT_EQ(sPixels.Count(GREEN), 12U * 16U);
    EXPECT_EQ(sPixels.At({sIcon.left - 1, sIcon.top}), TestHost::PAPER);
}

TEST(Wallpaper, ScrollsWithTheTextAndComesBackFromUnderASelection) {
    // Declared before the host and so destroyed after it, which keeps the tile's folder for as
    // long as a window may use it.
    const TempDir sFolder;
    const std::string sTile = MakeBmp(TILE_WIDTH, TILE_HEIGHT, GetTileColor);
    TestHost sHost({.sStyleOptions = "Wallpaper=" + sFolder.Write("tile.bmp", sTile)});
    sHost.Open(MakeLines(60));
    sHost->PixelScroll(ArtGlobal::DOWN, 100);
    sHost.Settle();

    const Pixels sScrolled = sHost.GetPixels();
    EXPECT_EQ(sScrolled.Count(TestHost::PAPER), 0U);
    // After scrolling by 100 the window's row 27 is row 127 of the article, the last row of a
    // tile, and row 28 begins the next one. The two middle points thus lie on either side of a
    // seam in both directions.
    for (const POINT sPoint : {POINT{200, 0}, POINT{249, 27}, POINT{250, 28}, POINT{400, 319}})
        EXPECT_EQ(sScrolled.At(sPoint), GetTileColor(sPoint.x, sPoint.y + 100));

    sHost.Drag(sHost.At(1, 2), sHost.At(8, 4));
    EXPECT_GT(sHost.GetPixels().Count(TestHost::SELECTION), 0U);
    sHost.Click(sHost.At(30, 2));
    EXPECT_TRUE(sHost.GetPixels() == sScrolled);
}

// The good background comes first, so the red expected afterwards also shows that it does not stay
// for the next article. Neither text that is no picture nor a bitmap without pixels may replace
// the wallpaper.
TEST(Wallpaper, OnlyAGoodBackgroundReplacesItAndOnlyForItsOwnArticle) {
    const TempDir sFolder;
    TestHost sHost(
        {.sStyleOptions = "Wallpaper=" + sFolder.Write("red.bmp", MakeBmp(64, 64, RED))});
    const struct {
        std::string sBackground;
        COLORREF nExpected;
    } asCases[] = {{MakeBmp(64, 64, GREEN), GREEN}, {"no picture", RED}, {MakeBmp(0, 0), RED}};

    int32_t lUId = 0;
    for (const auto& sCase : asCases) {
        // The path stays the same while the content changes, so each article has to read the file
        // anew.
        const std::string sPath = sFolder.Write("background.bmp", sCase.sBackground);
        sHost.Open("<BODY BACKGROUND=\"file://" + sPath + "\">text", ++lUId);
        sHost->InvalidateRect(nullptr, true);
        sHost.Settle();
        EXPECT_EQ(sHost.GetPixels().At({200, 200}), sCase.nExpected) << lUId;
    }
}
