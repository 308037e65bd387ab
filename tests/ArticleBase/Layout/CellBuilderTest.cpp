#include "LayoutFaults.h"

#include "ArticleBase/Display/StringItem.h"
#include "ArticleBase/Layout/TextLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <sstream>

namespace {

struct LayoutCase {
    std::string sMarkup;
    // Compared as a whole list, so the order of the entries counts as well as their places.
    Lines sExpected;
};

// The markup is added to each failure because all cases share one EXPECT_EQ, whose line number
// would not tell them apart.
void ExpectEntries(uint32_t nWidth, std::initializer_list<LayoutCase> asCases) {
    for (const LayoutCase& sCase : asCases)
        EXPECT_EQ(LaidOutMarkup(sCase.sMarkup, nWidth).GetEntries(), sCase.sExpected)
            << sCase.sMarkup;
}

// With sAlign empty the attribute is left out altogether, and the picture is an item within the
// line instead of a float.
std::string Picture(int nWidth, int nHeight, const std::string& sAlign = {}) {
    return "<IMG SRC=none WIDTH=" + std::to_string(nWidth) + " HEIGHT=" + std::to_string(nHeight) +
           (sAlign.empty() ? "" : " ALIGN=" + sAlign) + ">";
}

/// Where the entries stand, and how large those are that are not text, enlarged nFactor times.
Lines GetPlaces(const Lines& asEntries, int nFactor = 1) {
    Lines asPlaces;
    for (const std::string& sEntry : asEntries) {
        // std::stoi stops at the first character that is no digit, so each call may pass the rest
        // of the entry from its number on. With nFactor 3, "0,16 [101x10]" becomes "0,48
        // [303x30]".
        const auto Enlarge = [nFactor](const std::string& sNumber) {
            return std::to_string(std::stoi(sNumber) * nFactor);
        };
        const std::string sWhat = sEntry.substr(sEntry.find(' ') + 1);
        std::string sPlace = Enlarge(sEntry) + ',' + Enlarge(sEntry.substr(sEntry.find(',') + 1));
        // Text is told from other items by this bracket alone, so markup compared through
        // GetPlaces must have no text that starts with one.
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

// At nine columns, "one two " fits and "three" moves down. A change of font inside a word is no
// place to break, a hyphen is one, and a word wider than the line gets a line to itself. Spaces
// collapse even across tags, and repeated BR tags add no blank lines, whereas each P adds a line
// holding a single space.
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
    // "one two" is 56 wide and the overhang 2, so 57 is one too few and 58 is just enough.
    EXPECT_EQ(LinesAt(Columns(7) + 1), (Lines{"one ", "two"}));
    EXPECT_EQ(LinesAt(Columns(7) + 2), Lines{"one two"});
}

// A trailing space counts when a line is centred: "abcde " is 48 wide, and (101 - 48) / 2 gives
// 26. The word of 128 is too wide for the area, so it starts at the left edge and in row 1, the
// lowest row number given to anything that fits nowhere.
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
    // The order is left, top, right, bottom. The width below leaves 48 between the sides, too
    // little for the 56 of "one two".
    sPage.sCell.SetMargins({15, 3, 9, 4});
    sPage.LayOut("one two</BLOCKQUOTE><HR>", 15 + Columns(6) + 9);

    // The end tag without a quote still makes a blank line but leaves the margin at 15. The rule
    // ends at 51 + 10 = 61, and the bottom margin of 4 makes the height 65.
    EXPECT_EQ(sPage.GetEntries(), (Lines{"15,3 one ", "15,19 two", "15,35  ", "15,51 [48x10]"}));
    EXPECT_EQ(sPage.sCell.GetContentHeight(), 65U);
}

// Of a width of 160, an outdent of 64 leaves 96 and is applied, while one of 80 leaves only 80 and
// is ignored. INDENT=0 gives the same 64 here. The line after BR goes back to the margin, since it
// continues nothing.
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

// A marker ends 8 before its text, whatever its own width: "9." is 16 wide and starts at 16, "10."
// is 24 wide and starts at 8, both for text at 40. "1000." would start at -8 and is held at 0. End
// tags without a list leave the margin at 0, and closing an inner list leaves the outer one's in
// force.
TEST(CellBuilder, HangsListMarkersInTheMargin) {
    ExpectEntries(200, {
                           {"<UL TYPE=CIRCLE><LI>a<LI>b</UL>c",
                            {"8,0 o", "24,0 a", "8,16 o", "24,16 b", "0,32 c"}},
                           {"<OL START=9><LI>a<LI>b</OL>c",
                            {"16,0 9.", "40,0 a", "8,16 10.", "40,16 b", "0,32 c"}},
                           {"<OL START=1000><LI>a", {"0,0 1000.", "40,0 a"}},
                           {"<LI TXRTYPE=CIRCLE>a", {"0,0 o", "16,0 a"}},
                           {"</OL></UL>a", {"0,0 a"}},
                           {"<UL><OL></OL><LI TXRTYPE=CIRCLE>a", {"8,0 o", "24,0 a"}},
                       });
}

// Indents, steps, gaps and rules are lengths on the screen, and must keep them on paper.
TEST(CellBuilder, LaysOutAsLargeOnAFinerPrinterAsOnTheScreen) {
    // Nests quotes and lists and wraps lines under an outdent, so that a length left unscaled in
    // any of them shifts the entries after it.
    const std::string sMarkup =
        "<H2>aa</H2>bb<BLOCKQUOTE>cc<UL><LI>dd<OL START=9><LI>ee<LI>ff</OL></UL></BLOCKQUOTE>"
        "gg<HR><TXROUTDENT INDENT=24>" +
        Repeat("hh ii ", 5) + "</TXROUTDENT>jj kk ll mm nn oo pp<P>qq<BR>rr";
    const LaidOutMarkup sScreen(sMarkup, Columns(20));
    constexpr int FACTOR = 3;
    LaidOutMarkup sPaper;
    sPaper.sViewport.MakePrinter(FACTOR);
    sPaper.LayOut(sMarkup, FACTOR * Columns(20));

    // The screen's numbers are multiplied, not the paper's divided, so that no rounding can hide a
    // difference of a dot or two.
    EXPECT_EQ(GetPlaces(sPaper.GetEntries()), GetPlaces(sScreen.GetEntries(), FACTOR));
    EXPECT_EQ(sPaper.sCell.GetContentHeight(), FACTOR * sScreen.sCell.GetContentHeight());
}

// The outer list adds 36 in the heading's font, and the inner one adds and takes back its own 24.
// If the outer end took back 24 as well, "b" would stand at 12 instead of 0.
TEST(CellBuilder, TheEndOfABulletedListTakesBackWhatItsStartAdded) {
    // The heading's font makes the outer list's bullet wider than the one measured at its end.
    ExpectEntries(
        200, {{"<H2 TXRBREAK=false><UL></H2><UL></UL>a</UL>b", {"0,0  ", "36,16 a", "0,32 b"}}});
}

// In the table, only "a" and "b" count before "z", which gives 2, yet Paint still yields both
// markers.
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

// A word is measured with the space behind it: beside the float 60 remain, "one two " needs 64 and
// breaks, but a final "two six" needs 56 and stays. A float met when its line already has text
// goes below that line, as with "a b". A word too wide for the remaining room moves down to row
// 20, the first below the picture.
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

// A width in ten, a different one for each markup, keeps this quick under the sanitizers.
TEST(CellBuilder, NothingBesideAFloatMeetsIt) {
    // The arguments of Words run on from one call to the next without overlapping: the table takes
    // 0 to 7, and the text around it starts at 10.
    const std::string sTable = "<TABLE BORDER=1><TR><TD>" + Words(0, 2) + "<TD>" + Words(2, 3) +
                               "<TR><TD>" + Words(5, 1) + "<TD>" + Words(6, 2) + "</TABLE>";
    const std::string asMarkups[] = {
        Left(160, 160) + Words(10, 40),
        Right(120, 90) + Words(10, 40),
        Left(160, 150) + Words(10, 30) + Right(260, 150) + Words(40, 40),
        Left(60, 40) + Right(80, 120) + Words(10, 20) + Left(50, 70) + Words(30, 25),
        Left(100, 50) + Words(10, 8) + Right(90, 83) + Words(18, 30),
        Photo(90, 45, "HSPACE=4 VSPACE=3 BORDER=2 ALIGN=LEFT") + Words(10, 12) + "<FONT SIZE=+3>" +
            Words(22, 12) + "</FONT>" + Words(34, 8) + Photo(8, 40) + Words(42, 12),
        Words(10, 3) + Right(70, 30) + "<BR>" + Left(70, 50) + Words(13, 30),
        Left(300, 100) + Right(400, 100) + Left(150, 150) + Words(10, 10),
        Left(140, 40) + Right(300, 100) + Words(10, 2) + sTable + Words(12, 2),
        Left(120, 80) + Words(10, 1) + "<UL><LI>" + Words(11, 1) + "<LI>" + Words(12, 1) + "<LI>" +
            Words(13, 1) + "</UL>" + Words(14, 1),
        Left(100, 26) + Right(280, 60) + Words(10, 1) + "<HR>" + Words(11, 1),
        Left(160, 20) + Right(80, 60) + Words(10, 1) + Photo(8, 40) + Words(11, 12),
        "<H1>" + Words(10, 2) + "</H1>" + Left(90, 120) + Words(12, 6) + "<OL><LI>" + Words(18, 5) +
            "<UL TYPE=CIRCLE><LI>" + Words(23, 3) + Right(70, 60) + "<LI>" + Words(26, 4) +
            "</UL><LI>" + Words(30, 6) + "</OL>" + Right(200, 50) + "<HR>" + Words(36, 4) +
            Left(60, 200) + "<BLOCKQUOTE>" + Words(40, 8) + Photo(20, 30) + Words(48, 6) +
            "</BLOCKQUOTE>" + sTable + "<OL START=9><LI>" + Words(54, 3) + Left(40, 90) + "<LI>" +
            Words(57, 3) + "<LI>" + Words(60, 4) + "</OL>" + Words(64, 10),
        Right(50, 300) + "<UL><LI>" + Words(10, 3) + Left(80, 40) + Words(13, 6) + "<LI>" +
            Words(19, 2) + "<LI>" + Left(30, 30) + Words(21, 5) + "</UL><H2>" + Words(26, 2) +
            "</H2>" + Left(200, 40) + "<HR>" + sTable + Words(28, 10),
    };
    LaidOutMarkup sPage;
    uint32_t nShift = 0;
    for (const std::string& sMarkup : asMarkups) {
        // Adding 3 changes the last digit of the width each time, so ten markups in a row cover
        // all ten digits: 103, 113 and so on for the first, 106, 116 for the second.
        nShift += 3;
        for (uint32_t nWidth = 100 + nShift % 10; nWidth <= 1000; nWidth += 10) {
            if (const std::string sFault = FindLayoutFault(sPage, sMarkup, nWidth);
                !sFault.empty()) {
                ADD_FAILURE() << sFault << ", width " << nWidth << ": " << sMarkup;
                // One fault a markup is enough, as the neighbouring widths would mostly repeat it.
                break;
            }
        }
    }
}

// In the first case the right float needs 400 and finds 200 beside the left one, so it drops to
// row 100. The third float is 150 high: from row 0 it would run into the second, and beside the
// second only 100 remain, so it goes to row 200. In the next case a float of 300 on a page of 300
// still moves below row 40, because a float needs more room than its own width.
TEST(CellBuilder, PlacesWhatFollowsAFloatWhereItIsClearOverItsWholeHeight) {
    const struct {
        std::string sMarkup;
        uint32_t nWidth;
        Lines sExpected;
    } asCases[] = {
        {Picture(300, 100, "LEFT") + Picture(400, 100, "RIGHT") + Picture(150, 150, "LEFT") +
             "one two three four five six seven",
         500,
         {"300,0 one two three four five ", "0,0 [300x100]", "300,16 six seven",
          "100,100 [400x100]", "0,200 [150x150]"}},
        {Picture(140, 40, "LEFT") + Picture(300, 100, "RIGHT") +
             "one two <TABLE BORDER=1><TR><TD>three<TD>four<TR><TD>five<TD>six</TABLE>seven",
         300,
         {"140,0 one two ", "0,0 [140x40]", "0,40 [300x100]", "0,140 [109x69]", "0,209 seven"}},
        {Picture(100, 26, "LEFT") + Picture(280, 60, "RIGHT") + "one<HR>two",
         380,
         {"100,0 one", "0,0 [100x26]", "100,26 [280x60]", "0,26 [100x10]", "0,36 two"}},
        // Once past the float, a word too wide for any room keeps to the margin of its own line.
        {Picture(40, 20, "LEFT") + "a<P>b<BLOCKQUOTE>incomprehensible",
         100,
         {"0,0 [40x20]", "40,0 a", "40,16  ", "0,32 b", "20,48  ", "20,64 incomprehensible"}},
        // The rule would fit below the line of "one", but a line of text would not.
        {Picture(100, 26, "LEFT") + Picture(280, 60, "RIGHT") + "one<HR>two",
         124,
         {"100,0 one", "0,0 [100x26]", "0,26 [280x60]", "0,86 [124x10]", "0,96 two"}},
    };
    for (const auto& sCase : asCases)
        EXPECT_EQ(LaidOutMarkup(sCase.sMarkup, sCase.nWidth).GetEntries(), sCase.sExpected)
            << sCase.sMarkup;
}

// Beside a float, a list keeps its step from the float's edge, as it does from the margin.
TEST(CellBuilder, HangsListMarkersClearOfFloats) {
    // A bulleted list steps 24 and a numbered one 40, counted from the float's edge at 120, so
    // "one" stands at 144 or 160. Nested, the steps would put "two" at 184 with only 16 left, so
    // the line moves below the float and the same steps count from the margin, giving 64.
    const std::string sFloat = Picture(120, 80, "LEFT");
    ExpectEntries(200, {
                           {sFloat + "Seeds:<UL><LI>one<LI>two</UL>end",
                            {"0,0 [120x80]", "120,0 Seeds:", "128,16 *", "144,16 one", "128,32 *",
                             "144,32 two", "120,48 end"}},
                           {sFloat + "<OL><LI>one<UL><LI>two</UL></OL>",
                            {"0,0 [120x80]", "136,0 1.", "160,0 one", "48,80 *", "64,80 two"}},
                           {"<UL><LI>" + Picture(40, 40, "LEFT") + "one<LI>two<LI>" +
                                Picture(30, 30, "LEFT") + "three</UL>",
                            {"24,0 [40x40]", "72,0 *", "88,0 one", "72,16 *", "88,16 two",
                             "88,32 [30x30]", "126,32 *", "142,32 three"}},
                       });
}

// A line grows taller with an item whose rows reach a float that its first rows were clear of.
TEST(CellBuilder, ALineThatGrowsTallerBesideAFloatMovesClearOfIt) {
    const std::string sMarkup =
        Left(160, 20) + Right(80, 60) + "a " + Photo(8, 40) + ' ' + Words(0, 12);
    LaidOutMarkup sPage;
    // The widths run across 240, the sum of 160 and 80, to try the two floats both one below the
    // other and side by side.
    for (uint32_t nWidth = 200; nWidth <= 260; ++nWidth)
        EXPECT_EQ(FindLayoutFault(sPage, sMarkup, nWidth), "") << "width " << nWidth;
}

// ALIGN=CENTER on the table itself has no effect, while inside CENTER its 28 are centred in 100,
// at 36. ALIGN=RIGHT makes it a float, so "c" stands beside it in row 0.
TEST(CellBuilder, CentresATableOnlyInCentredText) {
    const std::string sCell = "><TR><TD>a</TABLE>";
    ExpectEntries(100,
                  {
                      {"b<TABLE ALIGN=CENTER" + sCell + "c", {"0,0 b", "0,16 [28x36]", "0,52 c"}},
                      {"<CENTER><TABLE" + sCell, {"36,0 [28x36]"}},
                      {"<TABLE ALIGN=RIGHT" + sCell + "c", {"72,0 [28x36]", "0,0 c"}},
                  });
}

// A label waits for the next item that is really placed, so it follows a word that wraps, passes
// over the blank line of a P and ignores dropped text. With TXRBINDNL=1 it waits for the item
// after the next line break. With nothing left to bind to it is not found, nor is a label inside a
// table when the outer cell is asked.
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

    // Forty quotes of 20 put the margin at 800, and their forty blank lines of 16 end at 640. With
    // no room at all, words still go one to a line, centring shifts nothing and the rule's width
    // is 0, not negative.
    EXPECT_EQ(Lines(sEntries.end() - 3, sEntries.end()),
              (Lines{"800,640 one ", "800,656 two", "800,672 [0x10]"}));
}

TEST(CellBuilder, PositionsAndHeightsSaturate) {
    LaidOutMarkup sPage;
    // Only 30 are left before the largest int32_t both across and down, so two lines of 16 use up
    // the height and the two quotes at the end, 40 together, go past the limit on the left.
    sPage.sCell.SetMargins({INT32_MAX - 30, INT32_MAX - 30, 0, INT32_MAX});
    sPage.LayOut(MIXED_MARKUP + "<BLOCKQUOTE><BLOCKQUOTE>end");

    EXPECT_EQ(sPage.sCell.GetContentHeight(), uint32_t{INT32_MAX});
    // Only y is checked here: the last line has to stay at the limit instead of wrapping round to
    // a negative number.
    EXPECT_TRUE(sPage.GetEntries().back().ends_with(",2147483647 end"));
}

TEST(CellBuilder, LosesAndDoublesNoWordAtAnyWidth) {
    std::string sExpected = "aabbccdd-eeffgg,";
    // Continues the alphabet in pairs, from "hh" to "zz", the way the words of MIXED_MARKUP do.
    for (char c = 'h'; c <= 'z'; ++c)
        sExpected.append(2, c);

    // Starts at 0, where nothing fits and each step must still move on to the next word.
    for (uint32_t nWidth = 0; nWidth < 260; nWidth += 3) {
        std::string sText;
        for (const std::string& sLine : LaidOutMarkup(MIXED_MARKUP, nWidth).GetLines())
            sText += sLine;
        // Spaces are left out of the comparison because a line break can swallow one.
        std::erase(sText, ' ');
        EXPECT_EQ(sText, sExpected) << "width " << nWidth;
    }
}

TEST(CellBuilder, SlicesOfAnySizeGiveTheSameLayout) {
    LaidOutMarkup sAtOnce(MIXED_MARKUP, 130);

    for (const uint32_t nItemsPerSlice : {1, 2, 3, 7}) {
        LaidOutMarkup sSliced;
        // The clock moves on by one tick at each reading, so a slice ends after a fixed number of
        // readings and the test does not depend on the machine's speed.
        sSliced.sViewport.nTicksPerReading = 1;
        sSliced.Begin(MIXED_MARKUP, 130);
        int nSlices = 1;
        // BuildMore returns true as long as something is left to lay out; each deadline counts
        // from the present tick.
        while (sSliced.sCell.BuildMore(0, nullptr, sSliced.sViewport.nTicks + nItemsPerSlice))
            ++nSlices;

        // Proves that the work was really cut up; finished in one go, it would pass the comparison
        // without testing anything.
        EXPECT_GT(nSlices, 5);
        EXPECT_EQ(sSliced.GetEntries(), sAtOnce.GetEntries()) << nItemsPerSlice;
        EXPECT_EQ(sSliced.sCell.FindLabel("two"), sAtOnce.sCell.FindLabel("two"));
    }
}
