/*
 * Each test opens markup in a test host, prints it through a test printer, and checks the pages
 * that come back: their words in order, and the places of their words and marks. The path is the
 * same almost everywhere: sHost.Open, then SetAreas or a change to sPrinter where the case needs
 * one, then sPrinter.Print(). Hooks on sPrinter run while the print dialog is up or when a status
 * text appears, which lets a test act in the middle of a job. Hooks and printer settings stay
 * until they are changed, so a test that prints again must reset what it no longer wants.
 */
#include "ArticleBase/Foundation/ArtAllocator.h"
#include "ArticleBase/Style/PageFormat.h"
#include "HostLibs/Strings/StringTable.h"
#include "Windows/support/Articles.h"
#include "Windows/support/TestPrinter.h"
#include "support/BmpWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using Strings = std::vector<std::string>;

// The footer as the separate words a page reports. GetBodyWords expects exactly these four at the
// end of each page.
const Strings FOOTER = {"(c)", "The", "Test", "Press"};
// In dots at 100 to the inch: the whole width of an 8.5 inch sheet, down to the 10 inches at which
// the formats of this fixture put the footer.
constexpr CRect ABOVE_FOOTER(0, 0, 850, 1000);

/// One area of 6 by 2 inches, an inch from the corner.
constexpr const char* SMALL_PAGE = R"(NumberOfPageFormats=1
[PageFormat1]
NumberOfAreas=1
Width=6
Height=2
Left1=1
Top1=1
CopyrightLeft=1
CopyrightTop=10
)";

/// The words of the article on these pages. Each page must end with the footer.
Strings GetBodyWords(const std::vector<PrintedPage>& asPages) {
    // Joins the pages in the order printed, so a word lost, repeated or moved at a page break
    // shows up when the result is compared with the article's own words.
    Strings asWords;
    for (const PrintedPage& sPage : asPages) {
        // The minimum keeps the iterator inside a page of fewer than four words. Such a page then
        // fails the comparison below instead of being read before its beginning.
        const auto psFooter = sPage.asWords.end() - std::min(FOOTER.size(), sPage.asWords.size());
        EXPECT_EQ(Strings(psFooter, sPage.asWords.end()), FOOTER);
        asWords.insert(asWords.end(), sPage.asWords.begin(), psFooter);
    }
    return asWords;
}

// The words that MakeLines(nLines) should print, once for each copy. The remainder restarts the
// numbering: with 25 lines and 2 copies, n = 25 gives "line1" again. With no lines the loop does
// not run, so there is no division by zero.
Strings GetWordsOfLines(int nLines, int nCopies = 1) {
    Strings asWords;
    for (int n = 0; n < nLines * nCopies; ++n)
        asWords.insert(asWords.end(), {"line" + std::to_string(n % nLines + 1), "text"});
    return asWords;
}

// Built from the same string table entry as the program's text, so the tests do not depend on its
// wording.
std::string GetStatus(int nPage) {
    return formatString(StringId::PRINT_STATUS, std::to_string(nPage));
}

// Compares side by side, so a failure names the edge that is off. A tolerance of 0 demands the
// exact dots.
void ExpectNear(const CRect& sFound, const CRect& sExpected, int nTolerance) {
    EXPECT_NEAR(sFound.left, sExpected.left, nTolerance);
    EXPECT_NEAR(sFound.top, sExpected.top, nTolerance);
    EXPECT_NEAR(sFound.right, sExpected.right, nTolerance);
    EXPECT_NEAR(sFound.bottom, sExpected.bottom, nTolerance);
}

/// The first word of that text; a word of no text when there is none.
PrintedWord FindWord(const PrintedPage& sPage, const std::string& sText) {
    // A missing word is recorded as a failure, but the test goes on with an empty word. Callers
    // can therefore use the result without a check of their own.
    const auto psWord = std::ranges::find(sPage.asPlacedWords, sText, &PrintedWord::sText);
    EXPECT_NE(psWord, sPage.asPlacedWords.end()) << sText;
    return psWord == sPage.asPlacedWords.end() ? PrintedWord{} : *psWord;
}

/// The first word of the line below the one that holds the word.
PrintedWord FindWordBelow(const PrintedPage& sPage, const PrintedWord& sAbove) {
    // One pass over the words in any order, keeping the best candidate so far. Positions are in
    // inches, and tops less than 0.01 apart count as one line.
    const PrintedWord* psBelow = nullptr;
    for (const PrintedWord& sWord : sPage.asPlacedWords) {
        // A word wins if it is below the given line and either on a higher line than the candidate
        // or further left on the same one. With the given word at 1.0 and others at top 1.2, left
        // 3, then top 1.2, left 1, then top 1.4, the second replaces the first and the third
        // changes nothing.
        if (sWord.fTop > sAbove.fTop + 0.01 &&
            (!psBelow || sWord.fTop < psBelow->fTop - 0.01 ||
             (sWord.fTop < psBelow->fTop + 0.01 && sWord.fLeft < psBelow->fLeft)))
            psBelow = &sWord;
    }
    EXPECT_NE(psBelow, nullptr) << sAbove.sText;
    return psBelow ? *psBelow : PrintedWord{};
}

// Gives each test a fresh host and printer. The style options can only be chosen at construction,
// so a fixture that needs others derives from this one.
class Printing : public testing::Test {
protected:
    explicit Printing(const std::string& sStyleOptions = SMALL_PAGE)
        : sHost({.sStyleOptions = sStyleOptions}) {}

    // Replaces the format that came from the style options. The last box keeps the footer an inch
    // from the left and 10 inches down, as in SMALL_PAGE, so ABOVE_FOOTER still holds for these
    // formats.
    void SetAreas(std::vector<PageArea> asAreas, float fBorderWidth = 0) {
        PageFormat sFormat{6, 2, 1, fBorderWidth, std::move(asAreas), {1, 10, 6, 1}};
        sHost->SetPrintFormat(sFormat);
    }

    // Must stay ahead of sPrinter, which is constructed from it and destroyed before it.
    TestHost sHost;
    TestPrinter sPrinter{sHost};
};

class PrintingWithMargins : public Printing {
protected:
    /// Not a whole number of dots at 300 or 600 dots to the inch.
    static constexpr int MARGIN = 7;

    // The margins go in front because SMALL_PAGE ends inside its [PageFormat1] section, and lines
    // added after it would belong to that section.
    PrintingWithMargins()
        : Printing("Margin=" + std::to_string(MARGIN) + "\nRightMargin=" + std::to_string(MARGIN) +
                   '\n' + SMALL_PAGE) {}
};

} // namespace

TEST_F(Printing, EveryWordComesOnceAndInOrderWithAFooterOnEachPage) {
    Strings asWords;
    std::string sMarkup;
    for (int n = 0; n < 240; ++n) {
        // The expected word holds the single byte for the accented letter while the markup spells
        // it as an entity, so the test also covers that conversion on the way to paper.
        asWords.push_back("caf\xE9" + std::to_string(n));
        const std::string sWord = "caf&eacute;" + std::to_string(n);
        // Words in italics, in links and in plain text alternate, so that the text is printed in
        // many separate runs. The first condition wins where both hold: word 77 is italic and not
        // a link.
        sMarkup += n % 7 == 0    ? "<I>" + sWord + "</I>"
                   : n % 11 == 0 ? MakeLink("go", sWord)
                                 : sWord;
        sMarkup += n % 50 == 49 ? "<P>" : " ";
    }
    sHost.Open(sMarkup);

    const auto asPages = sPrinter.Print();
    ASSERT_GE(asPages.size(), 3U);
    EXPECT_EQ(GetBodyWords(asPages), asWords);
    for (const PrintedPage& sPage : asPages) {
        const CRect sInk = sPage.FindInk(ABOVE_FOOTER);
        // The area of SMALL_PAGE in dots at 100 to the inch: from 1 to 7 inches across and from 1
        // to 3 down. Ink outside would mean a line that is too long or one too many on the page.
        EXPECT_TRUE(sInk.left >= 100 && sInk.top >= 100 && sInk.right <= 700 && sInk.bottom <= 300);
    }
}

TEST_F(Printing, EachCopyIsWholeAndCountsItsOwnPages) {
    sHost.Open(MakeLines(25));
    sPrinter.nCopies = 2;

    const auto asPages = sPrinter.Print();
    // A line is 117/600 of an inch high, so 2 inches hold 10 lines. 25 lines take 3 pages, and two
    // copies take 6.
    EXPECT_EQ(asPages.size(), 6U);
    EXPECT_EQ(GetBodyWords(asPages), GetWordsOfLines(25, 2));
    // The page number starts again with the second copy. Each copy has three pages but is expected
    // to announce only the first two.
    EXPECT_EQ(sPrinter.asStatusTexts,
              (Strings{getStringForKey(StringGroup::ARTICLE, "STID_PRINT_DLG_INITIALIZING"),
                       GetStatus(1), GetStatus(2), GetStatus(1), GetStatus(2)}));
}

TEST_F(Printing, TextFlowsThroughTwoAreasWithABorderAroundEachThatIsUsed) {
    sHost.Open(MakeLines(25));
    // Two areas of 3 by 2 inches, half an inch apart. Ten lines fit in each, so the first page
    // takes 20 lines and the second page has 5 left for its left area alone.
    SetAreas({{1, 1, 3, 2}, {4.5, 1, 3, 2}}, 0.05F);
    const CRect sLeftHalf(0, 0, 425, 1000);
    const CRect sRightHalf(425, 0, 850, 1000);

    const auto asPages = sPrinter.Print();
    ASSERT_EQ(asPages.size(), 2U);
    EXPECT_EQ(GetBodyWords(asPages), GetWordsOfLines(25));
    // The border of 0.05 inch is 5 dots here and lies outside the area: 100 to 400 across becomes
    // 95 to 405.
    ExpectNear(asPages[0].FindInk(sLeftHalf), {95, 95, 405, 305}, 1);
    ExpectNear(asPages[0].FindInk(sRightHalf), {445, 95, 755, 305}, 1);
    // Two dots inside the area, so that the border is not counted and only text can give this
    // height.
    EXPECT_GT(asPages[0].FindInk({452, 102, 748, 298}).Height(), 150);
    // The text ends in the left area of the second page, and an area without text gets no border.
    EXPECT_EQ(asPages[1].FindInk(sRightHalf).Height(), 0);
}

TEST_F(Printing, TheBorderGrowsOutwardsFromTheLastDotOfTheArea) {
    sHost.Open(MakeLines(3));
    SetAreas({{1, 1, 3, 2}}, 0.05F);
    // The name selects the printer and nDotsPerInch the scale of the pages that come back. Both
    // are 300 here, so that the rectangles below are in the printer's own dots.
    sPrinter.sPrinterName = "PostScript 300 dpi";
    sPrinter.nDotsPerInch = 300;

    // At 300 dots to the inch the area's dots are 300 to 1199 across and 300 to 899 down, and
    // the border is 15 dots wide, the outermost of the area's own dots included.
    const auto asPages = sPrinter.Print();
    ASSERT_EQ(asPages.size(), 1U);
    // Right and bottom edges are exclusive. Fifteen dots that begin with the area's last dot,
    // 1199, end at 1213, which gives 1214; on the left, 286 to 300 are fifteen dots as well.
    ExpectNear(asPages[0].FindInk({0, 0, 2550, 3000}), {286, 286, 1214, 914}, 0);
    // A strip one dot high, across the right border and below the three lines of text, so it
    // measures the border's thickness alone.
    ExpectNear(asPages[0].FindInk({1100, 850, 1300, 851}), {1199, 850, 1214, 851}, 0);
    // The same for the bottom border, with a strip one dot wide.
    ExpectNear(asPages[0].FindInk({1000, 800, 1001, 1000}), {1000, 899, 1001, 914}, 0);
}

TEST_F(Printing, WithoutABoxOfItsOwnTheFooterStandsAnInchAboveTheFormatsHeight) {
    sHost.Open("word");
    // The empty last box is the case under test. The footer is then expected 2 inches from the
    // left, where the area begins, and at 5 - 1 = 4 inches down.
    PageFormat sFormat{6, 5, 1, 0, {{2, 1, 6, 5}}, {}};
    sHost->SetPrintFormat(sFormat);

    const auto asPages = sPrinter.Print();
    ASSERT_EQ(asPages.size(), 1U);
    // The search starts 2 inches down to skip the article's one word, which stands at the top of
    // the area, 1 inch down.
    const CRect sFooter = asPages[0].FindInk({0, 200, 850, 1100});
    EXPECT_TRUE(CRect(200, 400, 210, 410).Contains({sFooter.left, sFooter.top}));
}

TEST_F(Printing, AFormatWithoutRoomPrintsNothing) {
    sHost.Open(MakeLines(3));
    // No area at all, one of no height, one of negative height, and a good area followed by one of
    // 0.001 inch, which is less than a dot at 600 to the inch. The last case shows that one area
    // without room is enough to stop the job, even though the first could hold text.
    const std::vector<PageArea> aasCases[] = {
        {}, {{1, 1, 6, 0}}, {{1, 1, 6, -2}}, {{1, 1, 6, 2}, {1, 4, 6, 0.001F}}};
    for (const auto& asAreas : aasCases) {
        SetAreas(asAreas);
        // The difference of the addresses is the index of the case, for the failure message.
        EXPECT_TRUE(sPrinter.Print().empty()) << &asAreas - aasCases;
    }
}

TEST_F(Printing, TextThatFillsItsLastPageGivesNoFurtherOne) {
    // At 600 dots to the inch, a line of the fixture's text is this high.
    constexpr float LINE = 117.0F / 600;
    constexpr float HALF_A_DOT = 0.5F / 600;
    // Five lines in all: four from MakeLines and the last word on its own.
    sHost.Open(MakeLines(4) + "last");

    // Five lines are 585 dots. An area of 585.5 dots holds them all; one of 584.5 sends the fifth
    // to a second page. Half a dot either way keeps the rounding of the float sum from deciding
    // the result.
    SetAreas({{1, 1, 6, 5 * LINE + HALF_A_DOT}});
    EXPECT_EQ(sPrinter.Print().size(), 1U);
    SetAreas({{1, 1, 6, 5 * LINE - HALF_A_DOT}});
    EXPECT_EQ(sPrinter.Print().size(), 2U);
}

TEST_F(Printing, PicturesAreLeftOutAndTakeNoRoom) {
    sHost.Open("one two");
    const auto asPlain = sPrinter.Print();
    sHost.Open("one <IMG TXRSRC=\"" + sHost.sDatabase.AddPicture(9, MakeBmp(50, 50)) + "\">two", 2);
    const auto asIllustrated = sPrinter.Print();

    ASSERT_EQ(asPlain.size(), 1U);
    ASSERT_EQ(asIllustrated.size(), 1U);
    // The same extent of ink with and without the picture shows both that it was not drawn and
    // that it did not push the words apart.
    ExpectNear(asIllustrated[0].FindInk(ABOVE_FOOTER), asPlain[0].FindInk(ABOVE_FOOTER), 1);
}

TEST_F(Printing, APrinterOfAnotherResolutionPrintsTheSameSizes) {
    sHost.Open("<BLOCKQUOTE>indented</BLOCKQUOTE><UL><LI>listed</UL><P>last");
    const auto asFine = sPrinter.Print();
    sPrinter.sPrinterName = "PostScript 300 dpi";
    const auto asCoarse = sPrinter.Print();

    ASSERT_EQ(asFine.size(), 1U);
    ASSERT_EQ(asCoarse.size(), 1U);
    // The gray values must differ, or the second job did not really use another resolution and the
    // comparison below would prove nothing.
    EXPECT_NE(asCoarse[0].sGrays, asFine[0].sGrays);
    // Five dots are 0.05 inch here, which leaves room for the fonts of the two printers to differ
    // slightly.
    ExpectNear(asCoarse[0].FindInk(ABOVE_FOOTER), asFine[0].FindInk(ABOVE_FOOTER), 5);
}

// The layout's own lengths, and those of the markup and the sheet, are pixels of the screen.
TEST_F(PrintingWithMargins, IndentsGapsAndMarginsMeasureOnPaperWhatTheyMeasureOnTheScreen) {
    constexpr int QUOTE_INDENT = 20;
    constexpr int OUTDENT = 48;
    constexpr int RULE_HEIGHT = 10;
    std::string sOutdented;
    // Forty words are more than one line holds. The outdent shows only between the first line of a
    // paragraph and the next, so the text has to wrap.
    for (int n = 1; n <= 40; ++n)
        sOutdented += " o" + std::to_string(n);
    sHost.Open("plain<BLOCKQUOTE>quoted</BLOCKQUOTE><UL><LI>listed</UL><HR>ruled<P><TXROUTDENT "
               "INDENT=" +
               std::to_string(OUTDENT) + '>' + sOutdented + "</TXROUTDENT>");
    const HDC hScreen = GetDC(nullptr);
    // Expected lengths are pixels divided by this. On a screen of 96 dots to the inch, the margin
    // of 7 pixels is 0.073 inch and the quote's 20 pixels are 0.208 inch.
    const double fScreenInch = GetDeviceCaps(hScreen, LOGPIXELSX);
    ReleaseDC(nullptr, hScreen);
    // Eight inches high, so that everything stands on one page and distances between any two words
    // can be measured.
    SetAreas({{1, 1, 6, 8}});

    struct Lengths {
        double fMargin, fQuote, fList, fOutdent, fRule;
    };
    // Prints at one resolution, checks the lengths against the screen's and returns them, so that
    // the two resolutions can also be compared with each other. Only the printer's name changes,
    // since the words' places are in inches.
    const auto Measure = [&](int nDotsPerInch) {
        sPrinter.sPrinterName = "PostScript " + std::to_string(nDotsPerInch) + " dpi";
        const auto asPages = sPrinter.Print();
        EXPECT_EQ(asPages.size(), 1U);
        // The failure is already recorded. Returning here keeps the code below from reading a page
        // that does not exist.
        if (asPages.empty())
            return Lengths{};
        const PrintedPage& sPage = asPages[0];
        const PrintedWord sPlain = FindWord(sPage, "plain");
        const PrintedWord sListed = FindWord(sPage, "listed");
        const PrintedWord sFirstOutdented = FindWord(sPage, "o1");
        const PrintedWord sSecondOutdented = FindWordBelow(sPage, sFirstOutdented);
        // The height of a line, taken from two lines of one paragraph. The rule's height is what
        // remains of the distance from "listed" to "ruled" after one such line is taken off: a
        // line of 0.195 and a distance of 0.299 leave 0.104, about 10 pixels at 96 to the inch.
        const double fLine = sSecondOutdented.fTop - sFirstOutdented.fTop;
        // The area begins an inch from the page's edge.
        const Lengths sLengths{sPlain.fLeft - 1, FindWord(sPage, "quoted").fLeft - sPlain.fLeft,
                               sListed.fLeft - sPlain.fLeft,
                               sSecondOutdented.fLeft - sFirstOutdented.fLeft,
                               FindWord(sPage, "ruled").fTop - sListed.fTop - fLine};

        // A length can be off by the rounding to whole dots, but by no more. The list's indent has
        // no check here, as it has no fixed number of pixels; it is only compared between the
        // resolutions.
        const double fDot = 1.0 / nDotsPerInch;
        SCOPED_TRACE(nDotsPerInch);
        EXPECT_NEAR(sLengths.fMargin, MARGIN / fScreenInch, fDot);
        EXPECT_NEAR(sLengths.fQuote, QUOTE_INDENT / fScreenInch, fDot);
        EXPECT_NEAR(sLengths.fOutdent, OUTDENT / fScreenInch, fDot);
        EXPECT_NEAR(sLengths.fRule, RULE_HEIGHT / fScreenInch, fDot);
        return sLengths;
    };
    const Lengths sCoarse = Measure(300);
    const Lengths sFine = Measure(600);

    constexpr double COARSE_DOT = 1.0 / 300;
    EXPECT_NEAR(sCoarse.fMargin, sFine.fMargin, COARSE_DOT);
    EXPECT_NEAR(sCoarse.fQuote, sFine.fQuote, COARSE_DOT);
    EXPECT_NEAR(sCoarse.fList, sFine.fList, COARSE_DOT);
    EXPECT_NEAR(sCoarse.fOutdent, sFine.fOutdent, COARSE_DOT);
    EXPECT_NEAR(sCoarse.fRule, sFine.fRule, COARSE_DOT);
}

// However deep the quotes nest, the text, the rules and the outdent stand within a dot of where
// their lengths on the screen put them, and a rule spans the dots of its line: no more, no fewer.
TEST_F(PrintingWithMargins, NestedIndentsKeepTheirScreenLengthOnPaper) {
    constexpr int QUOTE_INDENT = 20;
    constexpr int OUTDENT = 48;
    // Deep enough for rounding errors to add up. At 96 pixels and 300 dots to the inch a quote is
    // 62.5 dots; cut to 62 at each of seven levels it would come to 434 instead of 437.5, which is
    // more than the one dot allowed.
    constexpr int DEPTH = 7;
    std::string sMarkup = "plain";
    for (int nDepth = 1; nDepth <= DEPTH; ++nDepth)
        sMarkup += "<BLOCKQUOTE>q" + std::to_string(nDepth) + "<HR>";
    sMarkup += "<P><TXROUTDENT INDENT=" + std::to_string(OUTDENT) + ">";
    for (int n = 1; n <= 40; ++n)
        sMarkup += " o" + std::to_string(n);
    sMarkup += "</TXROUTDENT>";
    for (int nDepth = 1; nDepth <= DEPTH; ++nDepth)
        sMarkup += "</BLOCKQUOTE>";
    sHost.Open(sMarkup);
    const HDC hScreen = GetDC(nullptr);
    const double fScreenInch = GetDeviceCaps(hScreen, LOGPIXELSX);
    ReleaseDC(nullptr, hScreen);
    // An inch from the page's edge, and 6 inches wide.
    SetAreas({{1, 1, 6, 8}});

    for (const int nDotsPerInch : {300, 600}) {
        SCOPED_TRACE(nDotsPerInch);
        sPrinter.sPrinterName = "PostScript " + std::to_string(nDotsPerInch) + " dpi";
        sPrinter.nDotsPerInch = nDotsPerInch;
        const auto asPages = sPrinter.Print();
        ASSERT_EQ(asPages.size(), 1U);
        const PrintedPage& sPage = asPages[0];
        const double fDot = 1.0 / nDotsPerInch;
        const auto ToDots = [&](double fInches) {
            return int(std::lround(fInches * nDotsPerInch));
        };
        const PrintedWord sPlain = FindWord(sPage, "plain");
        EXPECT_NEAR(sPlain.fLeft - 1, MARGIN / fScreenInch, fDot);
        // The area ends at 1 + 6 = 7 inches, and the right margin is cut down to whole dots. At
        // 300 dots and a screen of 96 to the inch, 7 pixels are 21.875 dots, so the line ends at
        // 2100 - 21 = 2079.
        const int nLineEnd = 7 * nDotsPerInch - int(MARGIN * nDotsPerInch / fScreenInch);

        for (int nDepth = 1; nDepth <= DEPTH; ++nDepth) {
            SCOPED_TRACE(nDepth);
            const PrintedWord sQuoted = FindWord(sPage, "q" + std::to_string(nDepth));
            const PrintedWord sNext =
                FindWord(sPage, nDepth < DEPTH ? "q" + std::to_string(nDepth + 1) : "o1");
            EXPECT_NEAR(sQuoted.fLeft - sPlain.fLeft, nDepth * QUOTE_INDENT / fScreenInch, fDot);
            EXPECT_NEAR(sQuoted.fLeft - 1, (MARGIN + nDepth * QUOTE_INDENT) / fScreenInch, fDot);

            // The rule is all that is marked between the two words over more than an inch.
            CRect sRule;
            // Goes down one row of dots at a time. Rows whose marks span an inch or less are parts
            // of words and are skipped; the others are joined, and UnionRect ignores a rectangle
            // that is still empty.
            for (int nY = ToDots(sQuoted.fTop); nY < ToDots(sNext.fTop); ++nY) {
                const CRect sRow = sPage.FindMarks({0, nY, sPage.nWidth, nY + 1});
                if (sRow.Width() > nDotsPerInch)
                    UnionRect(&sRule, &sRule, &sRow);
            }
            // Exact, unlike the checks on words: the rule begins on the very dot on which the
            // quoted word begins.
            EXPECT_EQ(sRule.left, ToDots(sQuoted.fLeft));
            EXPECT_EQ(sRule.right, nLineEnd);
            // More than one row would mean a thicker rule, or a second one before the next word.
            EXPECT_EQ(sRule.Height(), 1);
        }

        const PrintedWord sFirstOutdented = FindWord(sPage, "o1");
        const PrintedWord sSecondOutdented = FindWordBelow(sPage, sFirstOutdented);
        // The first line of the outdented paragraph stands at the innermost quote's indent. Only
        // the lines after it move by the outdent.
        EXPECT_NEAR(sFirstOutdented.fLeft - sPlain.fLeft, DEPTH * QUOTE_INDENT / fScreenInch, fDot);
        EXPECT_NEAR(sSecondOutdented.fLeft - sFirstOutdented.fLeft, OUTDENT / fScreenInch, fDot);
        EXPECT_NEAR(sSecondOutdented.fLeft - 1,
                    (MARGIN + DEPTH * QUOTE_INDENT + OUTDENT) / fScreenInch, fDot);
    }
}

// A list indents by what its marker measures on the screen, and keeps that on paper, where the
// printer's fonts measure otherwise; so every line and rule starts within a dot of its place on
// the screen, scaled, however deep the lists nest inside quotes.
TEST_F(PrintingWithMargins, NestedListsKeepTheirScreenIndentsOnPaper) {
    constexpr int QUOTE_INDENT = 20;
    constexpr int LISTS = 5;
    // In widths of the marker: a bullet, and the digit 1. In this face every character is as wide.
    constexpr int BULLETED_STEP = 3;
    constexpr int NUMBERED_STEP = 5;
    const HDC hScreen = GetDC(nullptr);
    const double fScreenInch = GetDeviceCaps(hScreen, LOGPIXELSX);
    ReleaseDC(nullptr, hScreen);
    SetAreas({{1, 1, 6, 8}});

    for (int nQuotes = 0; nQuotes <= 3; ++nQuotes) {
        SCOPED_TRACE(nQuotes);
        // Each line's word, and where the screen puts it: pixels, and characters.
        struct Line {
            std::string sWord;
            int nPixels;
            int nChars;
        };
        std::vector<Line> asLines;
        std::string sMarkup;
        for (int nQuote = 1; nQuote <= nQuotes; ++nQuote) {
            sMarkup += "<BLOCKQUOTE>q" + std::to_string(nQuote) + "<HR>";
            // A quote's indent is pixels alone, so it has no share in characters.
            asLines.push_back({"q" + std::to_string(nQuote), MARGIN + nQuote * QUOTE_INDENT, 0});
        }
        int nChars = 0;
        for (int nList = 1; nList <= LISTS; ++nList) {
            // Odd lists have bullets and even ones numbers, so the indents add up to 3, 8, 11, 16
            // and 19 characters.
            const bool bBulleted = nList % 2 != 0;
            nChars += bBulleted ? BULLETED_STEP : NUMBERED_STEP;
            const std::string sWord = (bBulleted ? "u" : "n") + std::to_string(nList);
            sMarkup += (bBulleted ? "<UL><LI>" : "<OL START=9><LI>") + sWord + "<HR>";
            asLines.push_back({sWord, MARGIN + nQuotes * QUOTE_INDENT, nChars});
        }
        for (int nList = LISTS; nList >= 1; --nList)
            sMarkup += nList % 2 != 0 ? "</UL>" : "</OL>";
        sHost.Open(sMarkup, nQuotes + 1);
        // The width of a character on the screen, as the distance between two neighboring columns.
        // It is read from the window because the expected indents follow the screen's font and not
        // the printer's.
        const int nCharWidth = sHost.At(1, 0).x - sHost.At(0, 0).x;

        for (const int nDotsPerInch : {300, 600}) {
            SCOPED_TRACE(nDotsPerInch);
            sPrinter.sPrinterName = "PostScript " + std::to_string(nDotsPerInch) + " dpi";
            sPrinter.nDotsPerInch = nDotsPerInch;
            const auto asPages = sPrinter.Print();
            ASSERT_FALSE(asPages.empty());
            const double fDot = 1.0 / nDotsPerInch;
            const auto ToDots = [&](double fInches) {
                return int(std::lround(fInches * nDotsPerInch));
            };
            // The page on which the word stands, and the word.
            const auto Find = [&](const std::string& sWord) -> std::pair<size_t, PrintedWord> {
                for (size_t nPage = 0; nPage < asPages.size(); ++nPage) {
                    const auto& asWords = asPages[nPage].asPlacedWords;
                    const auto psWord = std::ranges::find(asWords, sWord, &PrintedWord::sText);
                    if (psWord != asWords.end())
                        return {nPage, *psWord};
                }
                ADD_FAILURE() << sWord << " is not printed";
                return {0, {}};
            };
            for (size_t nLine = 0; nLine < asLines.size(); ++nLine) {
                const Line& sLine = asLines[nLine];
                SCOPED_TRACE(sLine.sWord);
                const auto [nPage, sPrinted] = Find(sLine.sWord);
                // For example, the third list inside two quotes is 7 + 40 = 47 pixels and 11
                // characters; with characters 8 pixels wide that makes 135 pixels.
                const int nScreenX = sLine.nPixels + sLine.nChars * nCharWidth;
                EXPECT_NEAR(sPrinted.fLeft - 1, nScreenX / fScreenInch, fDot);

                // The rule below the word, before the next one, starts with it. It may have
                // gone to the top of the next page.
                const auto [nNextPage, sNext] = nLine + 1 < asLines.size()
                                                    ? Find(asLines[nLine + 1].sWord)
                                                    : std::pair(asPages.size(), PrintedWord{});
                const auto FindRule = [&](size_t nOnPage, double fFrom) {
                    // Stops at the next word if that is on the same page, so that the next line's
                    // rule is not taken for this one.
                    const double fTo = nNextPage == nOnPage ? sNext.fTop : fFrom + 0.5;
                    const PrintedPage& sPage = asPages[nOnPage];
                    CRect sRule;
                    for (int nY = ToDots(fFrom); nY < ToDots(fTo); ++nY) {
                        const CRect sRow = sPage.FindMarks({0, nY, sPage.nWidth, nY + 1});
                        if (sRow.Width() > nDotsPerInch)
                            UnionRect(&sRule, &sRule, &sRow);
                    }
                    return sRule;
                };
                CRect sRule = FindRule(nPage, sPrinted.fTop);
                // Nothing found below the word: the rule may be the first thing on the next page,
                // whose area begins 1 inch down.
                if (IsRectEmpty(&sRule) && nPage + 1 < asPages.size())
                    sRule = FindRule(nPage + 1, 1);
                EXPECT_EQ(sRule.left, ToDots(sPrinted.fLeft));
            }
        }
    }
}

TEST_F(Printing, AfterwardsTheWindowShowsItsPlaceAndItsNewHighlights) {
    sHost.Open(MakeLines(60));
    // The article's own command with an anchor added scrolls the window away from the top.
    sHost->AcceptArticleCommand(
        (std::string(sHost->GetBookmark().GetCommand()) + " anchor=at20").c_str());
    sHost.Settle();
    sHost.Drag(sHost.At(1, 2), sHost.At(3, 2));
    sHost->NotifyUserHilite(true);
    sHost.Click(sHost.At(30, 2));
    const Pixels sBefore = sHost.GetPixels();
    // Both conditions must hold beforehand. Without a highlight and a scrolled position, the
    // comparison after printing could not show that they survive.
    ASSERT_GT(sBefore.Count(TestHost::HILITE), 0U);
    ASSERT_FALSE(sHost->IsAtTop());

    // All 60 lines are expected, although the window has been scrolled past the first ones.
    EXPECT_EQ(GetBodyWords(sPrinter.Print()), GetWordsOfLines(60));
    sHost.WaitUntilLoaded();
    EXPECT_TRUE(sHost.GetPixels() == sBefore);
    EXPECT_EQ(GetFocus(), sHost->GetArticleWindowHandle());
}

TEST_F(Printing, UnderThePrintDialogTheArticlePaintsButDoesNotPrintAgain) {
    sHost.Open(MakeLines(5));
    const Pixels sBefore = sHost.GetPixels();
    sPrinter.nButton = IDCANCEL;
    // Runs while the print dialog is open. The inner Print() must return without a dialog of its
    // own, which the count of 1 below confirms, while the rebuild must still be carried out.
    sPrinter.sOnPrintDialog = [this] {
        sHost->Print();
        sHost->Send(AWM_REBUILD);
        sHost.WaitUntilLoaded();
    };

    EXPECT_TRUE(sPrinter.Print().empty());
    EXPECT_EQ(sPrinter.nPrintDialogs, 1);
    EXPECT_TRUE(sPrinter.asStatusTexts.empty());
    sHost.Settle();
    EXPECT_TRUE(sHost.GetPixels() == sBefore);
}

TEST_F(Printing, TheReaderStopsTheJobByButtonOrKeyAndTheNextOneRuns) {
    sHost.Open(MakeLines(45));
    // Both messages are posted and not sent, so they wait in the queue until the progress dialog
    // takes them, as real input would.
    const std::function<void(HWND)> asWaysToStop[] = {
        [](HWND hProgress) { PostMessageA(GetDlgItem(hProgress, IDCANCEL), BM_CLICK, 0, 0); },
        [](HWND hProgress) { PostMessageA(hProgress, WM_KEYDOWN, VK_ESCAPE, 0); },
    };
    for (const auto& Stop : asWaysToStop) {
        sPrinter.sOnStatus = [&](HWND hProgress) {
            // The hook runs for every status text; the stop is asked for only once the second page
            // is announced.
            if (sPrinter.asStatusTexts.back() == GetStatus(2))
                Stop(hProgress);
        };
        // The second page may or may not be completed before the stop is noticed. A job left alone
        // would give five pages.
        EXPECT_LE(sPrinter.Print().size(), 2U);
        EXPECT_EQ(sPrinter.asStatusTexts.back(), GetStatus(2));
        EXPECT_TRUE(IsWindowEnabled(sHost));
    }

    // Without this the last job would be stopped as well.
    sPrinter.sOnStatus = nullptr;
    EXPECT_EQ(GetBodyWords(sPrinter.Print()), GetWordsOfLines(45));
}

TEST_F(Printing, AJobThatRunsOutOfMemoryEndsAndTheNextOnePrintsWhole) {
    sHost.Open(MakeLines(25));
    // The engine and the standard library have separate request counters, so each is made to fail
    // on its own. Lambdas without captures convert to the plain function pointers.
    const struct {
        const char* pszName;
        size_t (*psGetRequestCount)();
        void (*psFailFrom)(size_t nNth);
    } asAllocators[] = {
        {"the engine's allocator", [] { return GetArtAllocator().GetRequestCount(); },
         [](size_t nNth) { GetArtAllocator().FailFrom(nNth); }},
        {"the standard allocator",
         [] { return GetArtAllocator().GetStandardRequests().GetCount(); },
         [](size_t nNth) { GetArtAllocator().GetStandardRequests().FailFrom(nNth); }},
    };
    for (const auto& sAllocator : asAllocators) {
        // A complete job is run first to learn how many requests there are; that number is the
        // limit for the loop.
        const size_t nBefore = sAllocator.psGetRequestCount();
        EXPECT_EQ(GetBodyWords(sPrinter.Print()), GetWordsOfLines(25));
        const size_t nRequests = sAllocator.psGetRequestCount() - nBefore;

        // Every one of the first requests, then a spread over the rest. Memory runs out from the
        // moment the reader confirms the print dialog.
        for (size_t nNth = 1; nNth <= nRequests; nNth += nNth < 8 ? 1 : nNth / 2) {
            SCOPED_TRACE(std::string(sAllocator.pszName) + " failing from request " +
                         std::to_string(nNth));
            sPrinter.sOnPrintDialog = [&] { sAllocator.psFailFrom(nNth); };
            // How many pages come out depends on where memory ran out, so the result is not
            // checked.
            static_cast<void>(sPrinter.Print());
            // Turns the failures off again. It has to come before the checks, which need memory
            // themselves, and before the next job.
            sAllocator.psFailFrom(0);
            sPrinter.sOnPrintDialog = nullptr;
            EXPECT_TRUE(IsWindowEnabled(sHost));
            EXPECT_EQ(GetBodyWords(sPrinter.Print()), GetWordsOfLines(25));
        }
    }
}

TEST_F(Printing, NothingReachesTheArticleBetweenPagesAndANewSizeCountsAfterwards) {
    sHost.Open("<CENTER>top</CENTER>" + MakeLines(25));
    // All of these would change the layout or the place if they took effect at once. They are made
    // after the first page is announced, when the later pages are still to come.
    sPrinter.sOnStatus = [this](HWND) {
        if (sPrinter.asStatusTexts.back() != GetStatus(1))
            return;
        sHost.Resize(300, 400);
        sHost->Send(AWM_REBUILD);
        sHost->SetFontSize(ZArticleFont::LARGE);
        SendMessageA(sHost->GetArticleWindowHandle(), WM_KEYDOWN, VK_NEXT, 0);
    };

    Strings asExpected = GetWordsOfLines(25);
    asExpected.insert(asExpected.begin(), "top");
    // The words come out complete and in order, so the job kept the layout it began with.
    EXPECT_EQ(GetBodyWords(sPrinter.Print()), asExpected);

    sHost.WaitUntilLoaded();
    const Pixels sAfter = sHost.GetPixels();
    // Changing the width and back forces a new layout at 300 by 400. If the window had missed the
    // size given during the job, the two pictures would differ.
    sHost.Resize(200, 400);
    sHost.Resize(300, 400);
    sHost.WaitUntilLoaded();
    EXPECT_TRUE(sHost.GetPixels() == sAfter);
}

TEST_F(Printing, TheHostMayCloseTheArticleUnderEitherDialog) {
    sHost.Open(MakeLines(45));
    // Another article takes the place of the one about to be printed. The job must notice this
    // when the dialog closes and print nothing.
    sPrinter.sOnPrintDialog = [this] { sHost->AcceptCaption({"another", 0}); };
    EXPECT_TRUE(sPrinter.Print().empty());

    sHost.Open(MakeLines(45));
    sPrinter.sOnPrintDialog = nullptr;
    sPrinter.sOnStatus = [this](HWND) {
        // Deletes the window object while its own Print() is still running.
        if (sPrinter.asStatusTexts.back() == GetStatus(1))
            sHost.psWindow.reset();
    };
    EXPECT_LE(sPrinter.Print().size(), 1U);
    EXPECT_EQ(sPrinter.asStatusTexts.back(), GetStatus(1));
    EXPECT_TRUE(IsWindowEnabled(sHost));

    // Also before the first page, while the progress dialog comes up.
    sHost.psWindow.reset(ZArticleChildWindow::Make(sHost));
    sHost.Open(MakeLines(45));
    const std::string sFirstStatus =
        getStringForKey(StringGroup::ARTICLE, "STID_PRINT_DLG_INITIALIZING");
    sPrinter.sOnStatus = [&](HWND) {
        if (sPrinter.asStatusTexts.back() == sFirstStatus)
            sHost.psWindow.reset();
    };
    EXPECT_TRUE(sPrinter.Print().empty());
    EXPECT_EQ(sPrinter.asStatusTexts, Strings{sFirstStatus});
    EXPECT_TRUE(IsWindowEnabled(sHost));
}

TEST_F(Printing, TheHostCanNeitherReplaceNorMoveTheArticleWhileItPrints) {
    const std::string sDatabaseName = TestDatabase::NAME;
    sHost->SetDatabase(sDatabaseName);
    // These articles exist so that the commands and the id below would succeed if nothing held
    // them back.
    sHost.sDatabase.AddArticle(2, "second", "Second");
    const std::string sThird = sHost.sDatabase.AddArticle(3, "third", "Third");
    const auto PageDownOnTheBar = [this] {
        // The assertion leaves only this lambda when there is no bar, and the job goes on.
        const HWND hBar = sHost.GetScrollBar();
        ASSERT_NE(hBar, nullptr);
        sHost->Send(WM_VSCROLL, SB_PAGEDOWN, reinterpret_cast<LPARAM>(hBar));
    };
    const struct {
        const char* pszName;
        std::function<void()> sCall;
    } asCases[] = {
        {"another article's command", [&] { sHost->AcceptArticleCommand(sThird.c_str()); }},
        {"a command within the article", [&] { sHost->AcceptArticleCommand("anchor=at30"); }},
        {"an id", [&] { sHost->AcceptArticleUId(2); }},
        {"a caption", [&] { sHost->AcceptCaption({"caption"}); }},
        {"a search of the selection",
         [&] { sHost->Send(AWM_ARTICLE_COMMAND, ArticleCommand::SEARCH_SELECTION); }},
        {"a copy of the selection",
         [&] { sHost->Send(AWM_ARTICLE_COMMAND, ArticleCommand::COPY_SELECTION); }},
        {"a page down on the bar", PageDownOnTheBar},
    };
    // The job runs from its first status text, before its pages are laid out, to its last page.
    const std::string asMoments[] = {
        getStringForKey(StringGroup::ARTICLE, "STID_PRINT_DLG_INITIALIZING"), GetStatus(1)};
    for (const auto& sCase : asCases) {
        for (const std::string& sMoment : asMoments) {
            SCOPED_TRACE(std::string(sCase.pszName) + " at \"" + sMoment + '"');
            // Every round starts from a freshly opened article, so that one case cannot affect the
            // next.
            sHost.Open(MakeLines(45));
            const Pixels sBefore = sHost.GetPixels();
            // Gives the search and the copy something to work on. The picture was taken before
            // this, so the comparison at the end also expects the selection to be gone.
            sHost.Drag(sHost.At(0, 1), sHost.At(3, 1));
            // Emptied first, so that text found there afterwards can only come from the copy
            // command.
            OpenClipboard(sHost);
            EmptyClipboard();
            CloseClipboard();
            const size_t nCommands = sHost.sFrame.asCommands.size();
            const size_t nTitles = sHost.asTitles.size();
            sPrinter.sOnStatus = [&](HWND) {
                if (sPrinter.asStatusTexts.back() == sMoment)
                    sCase.sCall();
            };

            EXPECT_EQ(GetBodyWords(sPrinter.Print()), GetWordsOfLines(45));
            sHost.WaitUntilLoaded();
            // The same article and title, no further title or command sent to the host, and the
            // same picture: each call was dropped, not just put off until the job ended.
            EXPECT_EQ(sHost->GetUId(), 1);
            EXPECT_STREQ(sHost->GetTitle(), "Test");
            EXPECT_EQ(sHost.asTitles.size(), nTitles);
            EXPECT_TRUE(sHost.GetPixels() == sBefore);
            EXPECT_EQ(sHost.sFrame.asCommands.size(), nCommands);
            EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
        }
    }
}
