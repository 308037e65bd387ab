#include "LayoutFaults.h"

#include "ArticleBase/Display/StringItem.h"
#include "ArticleBase/Layout/TextLine.h"

#include <gtest/gtest.h>

#include <random>

namespace {

std::string Picture(int nWidth, int nHeight, const std::string& sAlign) {
    return "<IMG SRC=none WIDTH=" + std::to_string(nWidth) + " HEIGHT=" + std::to_string(nHeight) +
           " ALIGN=" + sAlign + ">";
}

/// Markup of lists nested up to three deep, of both kinds, with floating pictures at the start of
/// items, in them, as all that they hold, and beside the lists; with quotes and headings. Its words
/// come in order, each of them once.
///
/// With tables, it also holds tables in items and lists in cells, tables beside floats, items
/// outside any list, start values up to the largest, and ends without their start or crossing
/// another list's. Tables do not nest: the markup drops an inner one.
class ListMarkup {
public:
    enum class Mix { LISTS, WITH_TABLES_AND_STRAY_ENDS };

    explicit ListMarkup(uint32_t nSeed, Mix _eMix = Mix::LISTS) : sRandom(nSeed), eMix(_eMix) {}

    std::string Make() {
        std::string sMarkup;
        for (int nBlocks = 2 + Pick(3); nBlocks > 0; --nBlocks)
            sMarkup += Block(0);
        return sMarkup;
    }

private:
    static constexpr int MAXIMUM_DEPTH = 3;

    int Pick(int nChoices) { return std::uniform_int_distribution(0, nChoices - 1)(sRandom); }

    std::string Text() {
        const int nCount = 1 + Pick(6);
        std::string sText = Words(nWord, nCount);
        nWord += nCount;
        return sText;
    }

    std::string Float() {
        return Photo(10 + 10 * Pick(20), 10 + 10 * Pick(12),
                     Pick(2) ? "ALIGN=LEFT" : "ALIGN=RIGHT");
    }

    [[nodiscard]] bool IsMixed() const { return eMix == Mix::WITH_TABLES_AND_STRAY_ENDS; }

    std::string StartValue() {
        if (!IsMixed())
            return std::to_string(Pick(12));
        switch (Pick(5)) {
        case 0:
            return std::to_string(Pick(12));
        case 1:
            return std::to_string(9990 + Pick(10));
        case 2:
            return std::to_string(INT32_MAX - Pick(3));
        default:
            return std::to_string(std::uniform_int_distribution<int32_t>(0, INT32_MAX)(sRandom));
        }
    }

    std::string StrayEnd() {
        static const char* const apszEnds[] = {"</UL>", "</OL>", "</BLOCKQUOTE>", "</LI>"};
        return apszEnds[Pick(4)];
    }

    std::string Table(int nDepth) {
        bInTable = true;
        static const char* const apszAttributes[] = {"", " BORDER=1", " BORDER=2 CELLPADDING=1",
                                                     " ALIGN=LEFT BORDER=1", " ALIGN=RIGHT"};
        std::string sTable = std::string("<TABLE") + apszAttributes[Pick(5)] + '>';
        for (int nRows = 1 + Pick(2); nRows > 0; --nRows) {
            sTable += "<TR>";
            for (int nCells = 1 + Pick(3); nCells > 0; --nCells) {
                sTable += "<TD>";
                sTable += nDepth < MAXIMUM_DEPTH && Pick(3) != 0 ? Block(nDepth + 1) : Text();
            }
        }
        bInTable = false;
        return sTable + "</TABLE>";
    }

    // Each part is made in turn, so that the words come in order.
    std::string Block(int nDepth) {
        std::string sBlock;
        if (IsMixed() && !bInTable) {
            switch (Pick(9)) {
            case 0:
                sBlock = Float();
                return sBlock + Table(nDepth);
            case 1:
                return Table(nDepth);
            case 2:
                sBlock = "<LI>" + Text();
                return sBlock + StrayEnd();
            default:
                break;
            }
        }
        switch (Pick(6)) {
        case 0:
            sBlock = "<H3>" + Text();
            return sBlock + "</H3>";
        case 1:
            sBlock = "<BLOCKQUOTE>" + Text();
            if (nDepth < MAXIMUM_DEPTH)
                sBlock += List(nDepth + 1);
            return sBlock + "</BLOCKQUOTE>";
        case 2:
            sBlock = Float();
            return sBlock + Text();
        default:
            return nDepth < MAXIMUM_DEPTH ? List(nDepth + 1) : Text();
        }
    }

    std::string List(int nDepth) {
        const bool bOrdered = Pick(2) != 0;
        std::string sList = bOrdered ? (Pick(3) == 0 ? "<OL START=" + StartValue() + '>' : "<OL>")
                                     : (Pick(3) == 0 ? "<UL TYPE=CIRCLE>" : "<UL>");
        for (int nItems = 1 + Pick(4); nItems > 0; --nItems) {
            sList += "<LI>";
            sList += Item(nDepth);
            if (IsMixed() && Pick(6) == 0)
                sList += StrayEnd();
        }
        return sList + (bOrdered ? "</OL>" : "</UL>");
    }

    std::string Item(int nDepth) {
        const int nKind = Pick(7);
        std::string sItem = nKind < 3 ? Float() : Text();
        switch (nKind) {
        case 0:
            return Pick(2) ? sItem + Float() : sItem;
        case 1:
            return sItem + Block(nDepth);
        case 2:
            return sItem + Text();
        case 3:
            sItem += Float();
            return sItem + Text();
        default:
            return Pick(2) ? sItem + Block(nDepth) : sItem;
        }
    }

    std::mt19937 sRandom;
    Mix eMix;
    bool bInTable = false;
    int nWord = 0;
};

} // namespace

// Each markup takes a width in thirty, a different one for each, to keep this quick under the
// sanitizers.
TEST(ListLayout, EveryMarkerStandsClearOfPicturesTextsAndOtherMarkers) {
    constexpr uint32_t MARKUPS = 80;
    LaidOutMarkup sPage;
    for (uint32_t nSeed = 1; nSeed <= MARKUPS; ++nSeed) {
        const std::string sMarkup = ListMarkup(nSeed).Make();
        for (uint32_t nWidth = 100 + nSeed * 7 % 30; nWidth <= 1000; nWidth += 30) {
            if (const std::string sFault = FindLayoutFault(sPage, sMarkup, nWidth);
                !sFault.empty()) {
                ADD_FAILURE() << sFault << ", width " << nWidth << ", markup " << nSeed << ": "
                              << sMarkup;
                break;
            }
        }
    }
}

// Each markup takes a width in thirty, a different one for each.
TEST(ListLayout, NoTextMeetsAnotherOrAFrameInTablesQuotesAndStrayEnds) {
    constexpr uint32_t MARKUPS = 50;
    LaidOutMarkup sPage;
    uint32_t nFaulty = 0;
    for (uint32_t nSeed = 1; nSeed <= MARKUPS; ++nSeed) {
        const std::string sMarkup =
            ListMarkup(nSeed, ListMarkup::Mix::WITH_TABLES_AND_STRAY_ENDS).Make();
        for (uint32_t nWidth = 100 + nSeed * 11 % 30; nWidth <= 1000; nWidth += 30) {
            if (const std::string sFault = FindLayoutFault(sPage, sMarkup, nWidth, WordOrder::ANY);
                !sFault.empty()) {
                ADD_FAILURE() << sFault << ", width " << nWidth << ", markup " << nSeed << ": "
                              << sMarkup;
                ++nFaulty;
                break;
            }
        }
    }
    EXPECT_EQ(nFaulty, 0U);
}

TEST(ListLayout, AMarkerKeepsItsListsIndentFromAFloatAfterANestedListEnds) {
    const LaidOutMarkup sPage("<UL><LI>aa1<UL><LI>" + Picture(50, 50, "LEFT") +
                                  "bb2 bb3<LI>cc4</UL><LI>dd5 dd6</UL>",
                              300);
    EXPECT_EQ(sPage.GetEntries(),
              (Lines{"8,0 *", "24,0 aa1", "48,16 [50x50]", "130,16 *", "146,16 bb2 bb3", "130,32 *",
                     "146,32 cc4", "106,48 *", "122,48 dd5 dd6"}));
}

// An item whose first line holds no text has a line of its own for its marker, so that neither
// the next item's float, nor its marker, nor the text after the list meets it.
TEST(ListLayout, AMarkerWithoutTextTakesALineOfItsOwn) {
    const struct {
        std::string sMarkup;
        uint32_t nWidth;
        Lines sExpected;
    } asCases[] = {
        {"<OL><LI>" + Picture(40, 10, "LEFT") + "<LI>" + Picture(60, 40, "LEFT") + "cc</OL>",
         150,
         {"40,0 [40x10]", "96,0 1.", "40,16 [60x40]", "16,56 2.", "40,56 cc"}},
        {"<OL><LI>aa1<LI>" + Picture(60, 13, "LEFT") + "</OL>bb2",
         300,
         {"16,0 1.", "40,0 aa1", "40,16 [60x13]", "116,16 2.", "0,32 bb2"}},
        {"<OL><LI>" + Picture(173, 359, "RIGHT") + "<LI>ox43 fen44</OL>",
         100,
         {"40,1 [173x359]", "16,360 1.", "16,376 2.", "40,376 ox43 ", "40,392 fen44"}},
    };
    for (const auto& sCase : asCases)
        EXPECT_EQ(LaidOutMarkup(sCase.sMarkup, sCase.nWidth).GetEntries(), sCase.sExpected)
            << sCase.sMarkup;
}

// After a nested list, the items of the outer one have its own kind of marker, and its count.
TEST(ListLayout, AListThatEndsGivesBackTheKindCountAndStepOfTheOneAroundIt) {
    const struct {
        std::string sMarkup;
        Lines sExpected;
    } asCases[] = {
        {"<UL><LI>aa<OL><LI>bb<LI>cc</OL><LI>dd</UL>",
         {"8,0 *", "24,0 aa", "40,16 1.", "64,16 bb", "40,32 2.", "64,32 cc", "8,48 *",
          "24,48 dd"}},
        {"<OL><LI>ee<UL><LI>ff</UL><LI>gg</OL>",
         {"16,0 1.", "40,0 ee", "48,16 *", "64,16 ff", "16,32 2.", "40,32 gg"}},
        {"<OL START=7><LI>hh<OL><LI>ii<UL TYPE=CIRCLE><LI>jj</UL><LI>kk</OL><LI>ll</OL>",
         {"16,0 7.", "40,0 hh", "56,16 1.", "80,16 ii", "88,32 o", "104,32 jj", "56,48 2.",
          "80,48 kk", "16,64 8.", "40,64 ll"}},
    };
    for (const auto& sCase : asCases)
        EXPECT_EQ(LaidOutMarkup(sCase.sMarkup, 300).GetEntries(), sCase.sExpected) << sCase.sMarkup;
}

// Stored highlights count the characters that the markers add to the text. An item after a nested
// list shows its own list's marker, but the text holds what it always has: the inner list's.
TEST(ListLayout, TheTextKeepsTheMarkersThatItHasAlwaysHeld) {
    const struct {
        std::string sMarkup;
        uint32_t nOffsetOfEnd;
    } asCases[] = {
        // The text reads "**aa11.bb2.cc13.dd*end", with bullets for the stars: "3." in place of the
        // bullet that is shown.
        {"<UL><LI>aa<OL><LI>bb<LI>cc</OL><LI>dd</UL>end", 19},
        // "11.ee***ff**gg1end": a bullet in place of "2.".
        {"<OL><LI>ee<UL><LI>ff</UL><LI>gg</OL>end", 14},
    };
    for (const auto& sCase : asCases) {
        const LaidOutMarkup sPage(sCase.sMarkup, 300);
        EXPECT_EQ(sPage.sCell.GetLines().back()->GetFirstTextOffset(), sCase.nOffsetOfEnd)
            << sCase.sMarkup;
    }
}

// A printer's fonts need not measure a marker as wide as the screen's, scaled. The lists indent by
// what the screen measures, so that every line and rule starts on paper where it does on the
// screen, however deep the lists and quotes nest.
TEST(ListLayout, OnPaperEveryLineStartsWithinADotOfItsPlaceOnTheScreen) {
    constexpr int FACTOR = 3;
    // Where the lines and rules start; the markers hang in front of them at their own width.
    const auto GetStarts = [](const LaidOutMarkup& sPage) {
        std::vector<int32_t> anStarts;
        for (size_t nIndex = 0; nIndex < sPage.sCell.GetNumberOfEntries(); ++nIndex) {
            const ItemAndPosition sEntry = sPage.sCell.GetEntry(nIndex);
            if (!dynamic_cast<const Bullet*>(&sEntry.GetItem()))
                anStarts.push_back(sEntry.GetDisplayPoint().X);
        }
        return anStarts;
    };
    for (int nQuotes = 0; nQuotes <= 3; ++nQuotes) {
        for (int nLists = 1; nLists <= 5; ++nLists) {
            std::string sMarkup;
            for (int nQuote = 1; nQuote <= nQuotes; ++nQuote)
                sMarkup += "<BLOCKQUOTE>q" + std::to_string(nQuote) + "<HR>";
            for (int nList = 1; nList <= nLists; ++nList)
                sMarkup += (nList % 2 ? "<UL><LI>u" : "<OL START=9><LI>o") + std::to_string(nList) +
                           "<HR>";
            for (int nList = nLists; nList >= 1; --nList)
                sMarkup += (nList % 2 ? "<LI>v" : "<LI>p") + std::to_string(nList) +
                           (nList % 2 ? "</UL>" : "</OL>") + "<HR>";
            sMarkup += "end";
            SCOPED_TRACE(sMarkup);

            const LaidOutMarkup sScreen(sMarkup);
            LaidOutMarkup sPaper;
            sPaper.sViewport.MakePrinter(FACTOR);
            sPaper.sViewport.nPrinterSpread = 1;
            sPaper.LayOut(sMarkup, FACTOR * LaidOutMarkup::DEFAULT_WIDTH);
            const std::vector<int32_t> anOnScreen = GetStarts(sScreen);
            const std::vector<int32_t> anOnPaper = GetStarts(sPaper);
            ASSERT_EQ(anOnPaper.size(), anOnScreen.size());
            for (size_t nStart = 0; nStart < anOnScreen.size(); ++nStart)
                EXPECT_NEAR(anOnPaper[nStart], FACTOR * anOnScreen[nStart], 1) << nStart;
        }
    }
}

// A table's columns are as wide as the lists and quotes of their cells indent their lines.
TEST(ListLayout, ACellsListsAndQuotesCountInItsColumnsWidth) {
    const std::string asContents[] = {
        "<OL><LI>aa</OL>",
        "<UL><LI>aa</UL>",
        "<BLOCKQUOTE>aa</BLOCKQUOTE>",
        "<OL START=99999><LI>aa</OL>",
        "<UL><LI>" + Left(30, 20) + "aa</UL>",
        "<BLOCKQUOTE><OL><LI>aa<UL><LI>bb cc</UL></OL></BLOCKQUOTE>dd",
    };
    LaidOutMarkup sPage;
    for (const std::string& sContent : asContents) {
        const std::string sMarkup = "<TABLE BORDER=1><TR><TD>" + sContent + "<TD>zz</TABLE>";
        EXPECT_EQ(FindLayoutFault(sPage, sMarkup, LaidOutMarkup::DEFAULT_WIDTH), "") << sContent;
        EXPECT_EQ(FindLayoutFault(sPage, sMarkup, 60), "") << sContent;
    }
}

// Where a marker is wider than the room that its list leaves it, or stands outside any list, the
// first line of its item starts as far right as it needs. A marker that fits keeps its place.
TEST(ListLayout, AnItemsTextStandsClearOfAMarkerWiderThanItsRoom) {
    const struct {
        std::string sMarkup;
        uint32_t nWidth;
        Lines sExpected;
    } asCases[] = {
        {"<LI>aa bb", 640, {"0,0 *", "16,0 aa bb"}},
        {"<OL START=5><LI>a</OL><LI>b", 640, {"16,0 5.", "40,0 a", "0,16 6.", "24,16 b"}},
        {"<OL START=99999><LI>aa</OL>", 640, {"0,0 99999.", "56,0 aa"}},
        {"<OL START=99999><LI>aa bb</OL>", 90, {"0,0 99999.", "56,0 aa ", "40,16 bb"}},
        {"<OL START=9><LI>a<LI>b</OL>", 640, {"16,0 9.", "40,0 a", "8,16 10.", "40,16 b"}},
        {"<BLOCKQUOTE><LI>a</BLOCKQUOTE>", 640, {"20,0  ", "20,16 *", "36,16 a", "0,32  "}},
    };
    for (const auto& sCase : asCases)
        EXPECT_EQ(LaidOutMarkup(sCase.sMarkup, sCase.nWidth).GetEntries(), sCase.sExpected)
            << sCase.sMarkup;

    // From 10000. on, the numbers of a list that starts at 9995 are wider than its step.
    std::string sList = "<OL START=9995>";
    for (int nItem = 0; nItem < 8; ++nItem)
        sList += "<LI>aa" + std::to_string(nItem);
    LaidOutMarkup sPage;
    EXPECT_EQ(FindLayoutFault(sPage, sList + "</OL>", 640), "");
}

// An end closes the innermost list or quote of its own kind that is open, and one with none of its
// kind open takes no indent. The markers' characters in the text stay as they have always been.
TEST(ListLayout, AnEndTakesBackOnlyTheIndentOfItsOwnKind) {
    const struct {
        std::string sMarkup;
        Lines sExpected;
        uint32_t nOffsetOfEnd;
    } asCases[] = {
        {"<UL><LI>aa</BLOCKQUOTE><LI>bb</UL>end",
         {"8,0 *", "24,0 aa", "24,16  ", "8,32 *", "24,32 bb", "0,48 end"},
         8},
        {"<OL><LI>aa<UL><LI>bb</UL></UL><LI>cc</OL>end",
         {"16,0 1.", "40,0 aa", "48,16 *", "64,16 bb", "16,32 2.", "40,32 cc", "0,48 end"},
         15},
        {"<UL><LI>aa<OL><LI>bb</UL><LI>cc</OL><LI>dd</UL>end",
         {"8,0 *", "24,0 aa", "40,16 1.", "64,16 bb", "16,32 2.", "40,32 cc", "0,48 3.", "24,48 dd",
          "0,64 end"},
         20},
        {"</UL></OL></BLOCKQUOTE>aa", {"0,0  ", "0,16 aa"}, 2},
        {"<BLOCKQUOTE><UL><LI>aa</BLOCKQUOTE><LI>bb</UL>end",
         {"20,0  ", "28,16 *", "44,16 aa", "24,32  ", "8,48 *", "24,48 bb", "0,64 end"},
         8},
    };
    for (const auto& sCase : asCases) {
        const LaidOutMarkup sPage(sCase.sMarkup, 300);
        EXPECT_EQ(sPage.GetEntries(), sCase.sExpected) << sCase.sMarkup;
        EXPECT_EQ(sPage.sCell.GetLines().back()->GetFirstTextOffset(), sCase.nOffsetOfEnd)
            << sCase.sMarkup;
    }
}
