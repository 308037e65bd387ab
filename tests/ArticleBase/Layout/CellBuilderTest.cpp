#include "ArticleBase/Layout/TextLine.h"
#include "support/LaidOutMarkup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <sstream>

namespace {

struct LayoutCase {
    std::string sMarkup;
    Lines sExpected;
};

void ExpectEntries(uint32_t nWidth, std::initializer_list<LayoutCase> asCases) {
    for (const LayoutCase& sCase : asCases)
        EXPECT_EQ(LaidOutMarkup(sCase.sMarkup, nWidth).GetEntries(), sCase.sExpected)
            << sCase.sMarkup;
}

std::string Picture(int nWidth, int nHeight, const std::string& sAlign = {}) {
    return "<IMG SRC=none WIDTH=" + std::to_string(nWidth) + " HEIGHT=" + std::to_string(nHeight) +
           (sAlign.empty() ? "" : " ALIGN=" + sAlign) + ">";
}

/// Where the entries stand, and how large those are that are not text, enlarged nFactor times.
Lines GetPlaces(const Lines& asEntries, int nFactor = 1) {
    Lines asPlaces;
    for (const std::string& sEntry : asEntries) {
        const auto Enlarge = [nFactor](const std::string& sNumber) {
            return std::to_string(std::stoi(sNumber) * nFactor);
        };
        const std::string sWhat = sEntry.substr(sEntry.find(' ') + 1);
        std::string sPlace = Enlarge(sEntry) + ',' + Enlarge(sEntry.substr(sEntry.find(',') + 1));
        if (sWhat.starts_with('['))
            sPlace += " [" + Enlarge(sWhat.substr(1)) + 'x' +
                      Enlarge(sWhat.substr(sWhat.find('x') + 1)) + ']';
        asPlaces.push_back(sPlace);
    }
    return asPlaces;
}

std::string Repeat(const std::string& sText, int nTimes) {
    std::string sAll;
    while (nTimes-- > 0)
        sAll += sText;
    return sAll;
}

/// Uses every kind of format and item, and has its words in the order of the alphabet.
const std::string MIXED_MARKUP =
    "<H1>aa bb</H1>cc dd-ee <I>ff</I>gg, hh <A NAME=one>ii" + Picture(30, 40, "LEFT") +
    " jj kk<BR>ll<UL><LI>mm nn<LI>oo<OL><LI>pp</OL></UL><CENTER>qq rr</CENTER>" +
    Picture(20, 70, "RIGHT") + "<BLOCKQUOTE>ss " + Picture(9, 30) +
    " tt</BLOCKQUOTE><HR><TXROUTDENT>uu vv ww <A NAME=two TXRBINDNL=1>xx</TXROUTDENT><P>yy zz";

} // namespace

TEST(CellBuilder, BreaksLinesBetweenRuns) {
    const LayoutCase asCases[] = {
        {"one two three", {"one two ", "three"}},
        {"one two<B>fold</B>", {"one ", "twofold"}},
        {"one (twofold)", {"one ", "(twofold)"}},
        {"one two-fold", {"one two-", "fold"}},
        {"a overlong-word b", {"a ", "overlong-", "word b"}},
        {"a incomprehensible b", {"a ", "incomprehensible", "b"}},
        {"  one <B> </B> two", {"one two"}},
        {"one<BR>two<BR><BR> <BR>three", {"one", "two", "three"}},
        {"<P>one<P><P>two", {" ", "one", " ", " ", "two"}},
        {"<UL><LI>one<LI>two", {"one", "two"}},
        {"a<TITLE>b</TITLE>c", {"ac"}},
    };
    for (const LayoutCase& sCase : asCases)
        EXPECT_EQ(LaidOutMarkup(sCase.sMarkup, Columns(9)).GetLines(), sCase.sExpected)
            << sCase.sMarkup;
}

TEST(CellBuilder, LeavesRoomForTheOverhangOfAFont) {
    const auto LinesAt = [](uint32_t nWidth) {
        LaidOutMarkup sPage;
        sPage.sViewport.nOverhang = 2;
        sPage.LayOut("one two", nWidth);
        return sPage.GetLines();
    };
    EXPECT_EQ(LinesAt(Columns(7) + 1), (Lines{"one ", "two"}));
    EXPECT_EQ(LinesAt(Columns(7) + 2), Lines{"one two"});
}

TEST(CellBuilder, AlignsLinesAndSpacesParagraphs) {
    ExpectEntries(
        101,
        {
            {"<CENTER>abcde </CENTER>f", {"26,0 abcde ", "0,16 f"}},
            {"a<P ALIGN=RIGHT>b<P>c", {"0,0 a", "0,16  ", "93,32 b", "93,48  ", "93,64 c"}},
            {"<CENTER>incomprehensible", {"0,1 incomprehensible"}},
            {"a<H2>b</H2>c", {"0,0 a", "0,16  ", "0,32 b", "0,56  ", "0,72 c"}},
            {"<H2 TXRBREAK=false>b</H2>c", {"0,0  ", "0,16 bc"}},
            {"a<BLOCKQUOTE>b</BLOCKQUOTE>c", {"0,0 a", "20,16  ", "20,32 b", "0,48  ", "0,64 c"}},
            {"a<HR>b", {"0,0 a", "0,16 [101x10]", "0,26 b"}},
        });
}

TEST(CellBuilder, KeepsToTheMargins) {
    LaidOutMarkup sPage;
    sPage.sCell.SetMargins({15, 3, 9, 4});
    sPage.LayOut("one two</BLOCKQUOTE><HR>", 15 + Columns(6) + 9);

    EXPECT_EQ(sPage.GetEntries(), (Lines{"15,3 one ", "15,19 two", "15,35  ", "15,51 [48x10]"}));
    EXPECT_EQ(sPage.sCell.GetContentHeight(), 65U);
}

TEST(CellBuilder, IndentsContinuationLinesWhereEnoughRoomRemains) {
    const std::string sWords = "aaaaaaaaa bbbbbbbbb ccccc<BR>d";
    const Lines sIndented{"0,0 aaaaaaaaa bbbbbbbbb ", "64,16 ccccc", "0,32 d"};
    const Lines sPlain{"0,0 aaaaaaaaa bbbbbbbbb ", "0,16 ccccc", "0,32 d"};
    ExpectEntries(Columns(20), {
                                   {"<TXROUTDENT INDENT=64>" + sWords, sIndented},
                                   {"<TXROUTDENT INDENT=0>" + sWords, sIndented},
                                   {"<TXROUTDENT INDENT=80>" + sWords, sPlain},
                                   {"<TXROUTDENT INDENT=64></TXROUTDENT>" + sWords, sPlain},
                               });
}

TEST(CellBuilder, HangsListMarkersInTheMargin) {
    ExpectEntries(200, {
                           {"<UL TYPE=CIRCLE><LI>a<LI>b</UL>c",
                            {"8,0 o", "24,0 a", "8,16 o", "24,16 b", "0,32 c"}},
                           {"<OL START=9><LI>a<LI>b</OL>c",
                            {"16,0 9.", "40,0 a", "8,16 10.", "40,16 b", "0,32 c"}},
                           {"<OL START=1000><LI>a", {"0,0 1000.", "40,0 a"}},
                           {"<LI TXRTYPE=CIRCLE>a", {"0,0 o", "0,0 a"}},
                           {"</OL></UL>a", {"0,0 a"}},
                           {"<OL><UL></UL><LI TXRTYPE=CIRCLE>a", {"24,0 o", "40,0 a"}},
                       });
}

// Indents, steps, gaps and rules are lengths on the screen, and must keep them on paper.
TEST(CellBuilder, LaysOutAsLargeOnAFinerPrinterAsOnTheScreen) {
    const std::string sMarkup =
        "<H2>aa</H2>bb<BLOCKQUOTE>cc<UL><LI>dd<OL START=9><LI>ee<LI>ff</OL></UL></BLOCKQUOTE>"
        "gg<HR><TXROUTDENT INDENT=24>" +
        Repeat("hh ii ", 5) + "</TXROUTDENT>jj kk ll mm nn oo pp<P>qq<BR>rr";
    const LaidOutMarkup sScreen(sMarkup, Columns(20));
    constexpr int FACTOR = 3;
    LaidOutMarkup sPaper;
    sPaper.sViewport.MakePrinter(FACTOR);
    sPaper.LayOut(sMarkup, FACTOR * Columns(20));

    EXPECT_EQ(GetPlaces(sPaper.GetEntries()), GetPlaces(sScreen.GetEntries(), FACTOR));
    EXPECT_EQ(sPaper.sCell.GetContentHeight(), FACTOR * sScreen.sCell.GetContentHeight());
}

TEST(CellBuilder, TheEndOfABulletedListTakesBackWhatItsStartAdded) {
    // The heading's font makes the outer list's bullet wider than the one measured at its end.
    ExpectEntries(
        200, {{"<H2 TXRBREAK=false><UL></H2><UL></UL>a</UL>b", {"0,0  ", "36,16 a", "0,32 b"}}});
}

TEST(CellBuilder, MarkersCountInTheTextOnlyOutsideTables) {
    const auto OffsetOfLastLine = [](LaidOutMarkup& sPage) {
        return sPage.sCell.GetLines().back()->GetFirstTextOffset();
    };
    // The text reads "11.a1z".
    LaidOutMarkup sOutside("<OL><LI>a</OL>z");
    EXPECT_EQ(OffsetOfLastLine(sOutside), 5U);

    LaidOutMarkup sInside("<TABLE><TR><TD WIDTH=99><OL><LI>a</OL><UL TYPE=CIRCLE><LI>b</TABLE>z");
    EXPECT_EQ(OffsetOfLastLine(sInside), 2U);
    EXPECT_EQ(sInside.Paint().GetAllText("|"), "1.|a|o|b|z");
}

TEST(CellBuilder, FlowsTextAroundFloats) {
    const std::string sLeft = Picture(40, 20, "LEFT");
    const std::string sRight = Picture(40, 20, "RIGHT");
    ExpectEntries(100, {
                           {sLeft + "one two six", {"0,0 [40x20]", "40,0 one ", "40,16 two six"}},
                           {sLeft + "one two ten more",
                            {"0,0 [40x20]", "40,0 one ", "40,16 two ", "0,32 ten more"}},
                           {sRight + "one two ten", {"60,0 [40x20]", "0,0 one ", "0,16 two ten"}},
                           {"a " + sLeft + "b<BR>c", {"0,0 a b", "0,16 [40x20]", "40,16 c"}},
                           {sLeft + sLeft + sLeft, {"0,0 [40x20]", "40,0 [40x20]", "0,20 [40x20]"}},
                           {sLeft + "elongated", {"0,0 [40x20]", "0,20 elongated"}},
                           {Picture(150, 20, "LEFT") + "a", {"0,1 [150x20]", "0,21 a"}},
                           {"a " + sRight, {"0,0 a ", "60,16 [40x20]"}},
                       });
}

namespace {

/// Words of different lengths, each of them once.
std::string Words(int nFirst, int nCount) {
    std::string sText;
    for (int nIndex = nFirst; nIndex < nFirst + nCount; ++nIndex)
        sText += std::string(1 + nIndex * 7 % 9, static_cast<char>('a' + nIndex % 26)) +
                 std::to_string(nIndex) + ' ';
    return sText;
}

std::vector<std::string> SplitWords(const std::string& sText) {
    std::vector<std::string> asWords;
    std::istringstream sStream(sText);
    for (std::string sWord; sStream >> sWord;)
        asWords.push_back(sWord);
    return asWords;
}

/// What is wrong with the text around the floats: a text drawn over one, or words lost, doubled
/// or out of order. Empty when nothing is. The page is laid out again.
std::string FindFloatFault(LaidOutMarkup& sPage, const std::string& sMarkup, uint32_t nWidth) {
    std::string sPlain = sMarkup;
    for (size_t nTag; (nTag = sPlain.find('<')) != std::string::npos;)
        sPlain.replace(nTag, sPlain.find('>', nTag) - nTag + 1, " ");

    sPage.sCell.RemoveAll();
    sPage.LayOut(sMarkup, nWidth);
    std::vector<RECTANGLE> asFloats;
    for (size_t nIndex = 0; nIndex < sPage.sCell.GetNumberOfEntries(); ++nIndex) {
        const ItemAndPosition sEntry = sPage.sCell.GetEntry(nIndex);
        if (sEntry.GetItem().GetCategory() == ItemCategory::GRAPHIC)
            asFloats.emplace_back(sEntry.GetDisplayPoint(), sEntry.GetItem().GetSize());
    }
    std::vector<std::string> asDrawn;
    for (const ViewportRecord::Text& sText : sPage.Paint().asTexts) {
        const RECTANGLE sWords(sText.sAt, sText.sSize);
        for (const RECTANGLE& sFloat : asFloats) {
            if (sWords.Intersects(sFloat))
                return '"' + sText.sText + "\" at " + std::to_string(sText.sAt.X) + ',' +
                       std::to_string(sText.sAt.Y) + " meets the float at " +
                       std::to_string(sFloat.left) + ',' + std::to_string(sFloat.top);
        }
        std::ranges::copy(SplitWords(sText.sText), std::back_inserter(asDrawn));
    }
    return asDrawn == SplitWords(sPlain) ? "" : "the words drawn differ from those of the text";
}

} // namespace

TEST(CellBuilder, TextKeepsClearOfFloatsOverTheWholeHeightOfItsLines) {
    const std::string asMarkups[] = {
        Picture(160, 160, "LEFT") + Words(0, 40),
        Picture(120, 90, "RIGHT") + Words(0, 40),
        Picture(160, 150, "LEFT") + Words(0, 30) + Picture(260, 150, "RIGHT") + Words(30, 40),
        Picture(60, 40, "LEFT") + Picture(80, 120, "RIGHT") + Words(0, 20) +
            Picture(50, 70, "LEFT") + Words(20, 25),
        Picture(100, 50, "LEFT") + Words(0, 8) + Picture(90, 83, "RIGHT") + Words(8, 30),
        "<IMG SRC=none WIDTH=90 HEIGHT=45 HSPACE=4 VSPACE=3 BORDER=2 ALIGN=LEFT>" + Words(0, 12) +
            "<FONT SIZE=+3>" + Words(12, 12) + "</FONT>" + Words(24, 8) + Picture(8, 40) +
            Words(32, 12),
        Words(0, 3) + Picture(70, 30, "RIGHT") + "<BR>" + Picture(70, 50, "LEFT") + Words(3, 30),
    };
    LaidOutMarkup sPage;
    for (const std::string& sMarkup : asMarkups) {
        for (uint32_t nWidth = 100; nWidth <= 1000; ++nWidth) {
            if (const std::string sFault = FindFloatFault(sPage, sMarkup, nWidth);
                !sFault.empty()) {
                ADD_FAILURE() << sFault << ", width " << nWidth << ": " << sMarkup;
                break;
            }
        }
    }
}

TEST(CellBuilder, CentresATableOnlyInCentredText) {
    const std::string sCell = "><TR><TD>a</TABLE>";
    ExpectEntries(100,
                  {
                      {"b<TABLE ALIGN=CENTER" + sCell + "c", {"0,0 b", "0,16 [28x36]", "0,52 c"}},
                      {"<CENTER><TABLE" + sCell, {"36,0 [28x36]"}},
                      {"<TABLE ALIGN=RIGHT" + sCell + "c", {"72,0 [28x36]", "0,0 c"}},
                  });
}

TEST(CellBuilder, LabelsTakeThePositionOfTheNextItem) {
    const struct {
        std::string sMarkup;
        std::optional<int32_t> nY;
    } asCases[] = {
        {"one <A NAME=x>two", 0},
        {"one two<A NAME=x> three", 16},
        {"one<A NAME=x><P>two", 32},
        {"a<A NAME=x TXRBINDNL=1> b<BR>c", 16},
        {"one<A NAME=x><HR>two", 16},
        {"one<A NAME=x><TABLE><TR><TD>a</TABLE>", 16},
        {"one <A NAME=x>" + Picture(9, 9, "LEFT") + "two", 16},
        {"one<A NAME=x><TITLE>dropped</TITLE><BR>two", 16},
        {"one<A NAME=x> ", std::nullopt},
        {"<TABLE><TR><TD><A NAME=x>a</TABLE>b", std::nullopt},
    };
    for (const auto& sCase : asCases)
        EXPECT_EQ(LaidOutMarkup(sCase.sMarkup, Columns(9)).sCell.FindLabel("x"), sCase.nY)
            << sCase.sMarkup;
}

TEST(CellBuilder, AMarginPastTheRightEdgeLeavesNoRoom) {
    LaidOutMarkup sPage(Repeat("<BLOCKQUOTE>", 40) + "<CENTER>one two<HR>");
    const Lines sEntries = sPage.GetEntries();

    EXPECT_EQ(Lines(sEntries.end() - 3, sEntries.end()),
              (Lines{"800,640 one ", "800,656 two", "800,672 [0x10]"}));
}

TEST(CellBuilder, PositionsAndHeightsSaturate) {
    LaidOutMarkup sPage;
    sPage.sCell.SetMargins({INT32_MAX - 30, INT32_MAX - 30, 0, INT32_MAX});
    sPage.LayOut(MIXED_MARKUP + "<BLOCKQUOTE><BLOCKQUOTE>end");

    EXPECT_EQ(sPage.sCell.GetContentHeight(), uint32_t{INT32_MAX});
    EXPECT_TRUE(sPage.GetEntries().back().ends_with(",2147483647 end"));
}

TEST(CellBuilder, LosesAndDoublesNoWordAtAnyWidth) {
    std::string sExpected = "aabbccdd-eeffgg,";
    for (char c = 'h'; c <= 'z'; ++c)
        sExpected.append(2, c);

    for (uint32_t nWidth = 0; nWidth < 260; nWidth += 3) {
        std::string sText;
        for (const std::string& sLine : LaidOutMarkup(MIXED_MARKUP, nWidth).GetLines())
            sText += sLine;
        std::erase(sText, ' ');
        EXPECT_EQ(sText, sExpected) << "width " << nWidth;
    }
}

TEST(CellBuilder, SlicesOfAnySizeGiveTheSameLayout) {
    LaidOutMarkup sAtOnce(MIXED_MARKUP, 130);

    for (const uint32_t nItemsPerSlice : {1, 2, 3, 7}) {
        LaidOutMarkup sSliced;
        sSliced.sViewport.nTicksPerReading = 1;
        sSliced.Begin(MIXED_MARKUP, 130);
        int nSlices = 1;
        while (sSliced.sCell.BuildMore(0, nullptr, sSliced.sViewport.nTicks + nItemsPerSlice))
            ++nSlices;

        EXPECT_GT(nSlices, 5);
        EXPECT_EQ(sSliced.GetEntries(), sAtOnce.GetEntries()) << nItemsPerSlice;
        EXPECT_EQ(sSliced.sCell.FindLabel("two"), sAtOnce.sCell.FindLabel("two"));
    }
}
