/*
 * Lays out tables from small pieces of markup and compares the geometry with exact pixels. Two
 * tests hand lists of cases to ExpectGeometry, which lays out a fresh page for each; others read a
 * cell's measures, paint the page or look up what lies at a point. The numbers build on the test
 * viewport's characters, 8 wide and 16 high. The last tests feed in vast spans and sizes, and
 * check that cells stay apart, text survives and sums stop at INT32_MAX.
 */
#include "LaidOutTable.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct GeometryCase {
    const char* pszWhat;
    // Left without its end tag, which ExpectGeometry appends.
    std::string sMarkup;
    ItemSize sTableSize;
    // Row by row, in the form GetCells gives; a row without cells adds no entry.
    Lines asCells;
    uint32_t nAvailableWidth = LaidOutMarkup::DEFAULT_WIDTH;
};

void ExpectGeometry(std::initializer_list<GeometryCase> asCases) {
    for (const GeometryCase& sCase : asCases) {
        SCOPED_TRACE(sCase.pszWhat);
        const LaidOutTable sPage(sCase.sMarkup + "</TABLE>", sCase.nAvailableWidth);
        EXPECT_EQ(sPage.GetCells(), sCase.asCells);
        EXPECT_EQ(sPage.GetTable().GetWidth(), sCase.sTableSize.cx);
        EXPECT_EQ(sPage.GetTable().GetHeight(), sCase.sTableSize.cy);
    }
}

/// The longest run of the content of a table's only cell that may not be broken, without padding.
int32_t MeasureMinimumWidth(const std::string& sCellContent, uint32_t nAvailableWidth = 640) {
    const LaidOutTable sPage("<TABLE><TR><TD>" + sCellContent + "</TABLE>", nAvailableWidth);
    // A first entry of another type would make the cast throw. The measures leave out the padding,
    // so moonrise gives 64 though its cell is 74 wide.
    return dynamic_cast<const TableCell&>(sPage.GetTable().GetEntry(0).GetItem())
        .GetMeasures()
        .GetMinimumWidth();
}

} // namespace

// Unless the markup says otherwise, spacing and padding are 5, so a cell is 10 larger than its
// content.

TEST(TableLayout, SharesTheWidthOutAmongTheColumns) {
    // In the second case the border and spacing take 6 + 5 + 6 of the 300 pixels, which leaves
    // 283. The columns need at least 50 and 30, and could use 200 and 100. The 203 beyond the
    // minimums are split two to one, giving 50 + 135 and 30 + 68. For the table of 50%, 320 is
    // half of 640 and not of the 500 available. Two columns of 50% of 201 are 100.5 each and
    // become 101, so together they take a pixel more than the table's own 201.
    ExpectGeometry({
        {"room for every maximum",
         "<TABLE><TR><TD>a<TD>b cd<TR><TD>ef<TD>g",
         {83, 67},
         {"5,5 26x26", "36,5 42x26", "5,36 26x26", "36,36 42x26"}},
        {"between minimums and maximums",
         "<TABLE BORDER=1><TR><TD>" + Times(4, Block(40)) + Block(30) + "<TD>" +
             Times(4, Block(20)) + Block(10),
         {300, 42},
         {"6,6 185x30", "196,6 98x30"},
         300},
        {"less room than the minimum", "<TABLE><TR><TD>abcdef abc", {76, 52}, {"5,5 66x42"}, 40},
        {"a width in pixels is that of the columns",
         "<TABLE WIDTH=300 BORDER=1><TR><TD>" + Block(10) + "<TD>" + Block(30),
         {317, 32},
         {"6,6 100x20", "111,6 200x20"}},
        {"a percentage is one of the viewport",
         "<TABLE WIDTH=50%><TR><TD>a",
         {330, 36},
         {"5,5 320x26"},
         500},
        {"a cell's width yields only to a longer word",
         "<TABLE><TR><TD WIDTH=120>a<TD WIDTH=16>abcd",
         {187, 36},
         {"5,5 130x26", "140,5 42x26"}},
        {"a column's percentage widens the table",
         "<TABLE><TR><TD WIDTH=50%>" + Block(70) + "<TD>" + Block(50),
         {175, 30},
         {"5,5 80x20", "90,5 80x20"}},
        {"percentages leave their surplus unused",
         "<TABLE WIDTH=200><TR><TD WIDTH=20%>a<TD WIDTH=30%>b",
         {215, 36},
         {"5,5 40x26", "50,5 60x26"}},
        {"each percentage is rounded on its own",
         "<TABLE WIDTH=201><TR><TD WIDTH=50%>a<TD WIDTH=50%>b",
         {216, 36},
         {"5,5 101x26", "111,5 101x26"}},
        {"percentages that ask for too much stay inside the table",
         "<TABLE WIDTH=200><TR><TD WIDTH=80%>a<TD WIDTH=80%>b",
         {215, 36},
         {"5,5 160x26", "170,5 40x26"}},
        {"a column of 100% leaves the others their minimum",
         "<TABLE WIDTH=200><TR><TD WIDTH=100%>a<TD>b<TD WIDTH=900%>c",
         {220, 36},
         {"5,5 164x26", "174,5 18x26", "197,5 18x26"}},
        {"a column of 100% asks for no infinite table",
         "<TABLE><TR><TD WIDTH=100%>a<TD>b",
         {51, 36},
         {"5,5 18x26", "28,5 18x26"}},
        {"no rows", "<TABLE BORDER=2>", {9, 9}, {}},
        {"negative values count as absent",
         "<TABLE BORDER=-3 CELLSPACING=-3 CELLPADDING=-3 WIDTH=-9><TR><TD WIDTH=-9>a<TD>b",
         {51, 36},
         {"5,5 18x26", "28,5 18x26"}},
    });
}

// A cell's lines end where its layout ends them, so a run that can't be broken ends there too. It
// counts from where its line starts, after the indents of the lists and quotes around it.
TEST(TableLayout, MeasuresTheRunsOfACellLineByLine) {
    // Each content is measured against its longest run alone. A change of font or an anchor inside
    // a word doesn't end a run, so moon and rise still count as one.
    const struct {
        std::string sContent;
        std::string sLongestRun;
    } asCases[] = {
        {Times(19, "moon<BR>") + "moonrise", "moonrise"},
        {"moonrise<P>moon", "moonrise"},
        {"<H3>moon</H3>moonrise", "moonrise"},
        {"<H3>moonrise</H3>moon", "<H3>moonrise</H3>"},
        {"<UL><LI>moon<LI>moonrise</UL>moon", "<UL><LI>moonrise</UL>"},
        {"<OL><LI>moonrise</OL>moon", "<OL><LI>moonrise</OL>"},
        {"moon<HR>moonrise", "moonrise"},
        {"moon<BLOCKQUOTE>moonrise</BLOCKQUOTE>moon", "<BLOCKQUOTE>moonrise</BLOCKQUOTE>"},
        {"moon<B>rise</B><BR>moon", "moonrise"},
        {"moon<A NAME=half></A>rise<BR>moon", "moonrise"},
    };
    for (const auto& sCase : asCases) {
        EXPECT_EQ(MeasureMinimumWidth(sCase.sContent), MeasureMinimumWidth(sCase.sLongestRun))
            << sCase.sContent;
    }
    // The comparisons above would also hold if both sides were wrong alike, so two runs are pinned
    // to a number: 8 letters, and 13 characters where the list's indent adds the width of 5.
    EXPECT_EQ(MeasureMinimumWidth("moonrise"), 8 * TestViewport::CHARACTER_WIDTH);
    EXPECT_EQ(MeasureMinimumWidth("<OL><LI>moonrise</OL>"), 13 * TestViewport::CHARACTER_WIDTH);
}

TEST(TableLayout, ACellOfOneWordLinesLeavesTheTableInsideItsWindow) {
    const LaidOutTable sPage("<TABLE><TR><TD>" + Times(20, "moonrise<BR>") + "<TD>" +
                                 Times(200, "tide ") + "</TABLE>",
                             640);
    // Holds only if the first column can shrink: were its minimum the 1280 pixels of all 20 words
    // in a row, the table could not fit into 640.
    EXPECT_EQ(sPage.GetTable().GetWidth(), 640U);
    const auto& sLines = dynamic_cast<const TableCell&>(sPage.GetTable().GetEntry(0).GetItem());
    EXPECT_EQ(sLines.GetMeasures().GetMinimumWidth(), 8 * TestViewport::CHARACTER_WIDTH);
    // The maximum, unlike the minimum, counts all the lines as one run.
    EXPECT_EQ(sLines.GetMeasures().GetMaximumWidth(), 20 * 8 * TestViewport::CHARACTER_WIDTH);
    EXPECT_EQ(sLines.GetHeight(), 20U * TestViewport::LINE_HEIGHT + 10);
}

TEST(TableLayout, PlacesRowsAndSpans) {
    // A span covers the gaps between its rows or columns too. The cell over two columns needs 111
    // pixels, so each column grows from 20 to 53, and 53 + 5 + 53 = 111. The cell over two rows is
    // 41 high, which stretches its empty neighbours to 18 each. In the last case C asks for three
    // columns but gets one, because Z already reaches down into the second.
    ExpectGeometry({
        {"rows take their tallest cell",
         "<TABLE BORDER=2><TR><TD>" + Block(10, 10) + "<TR><TD>" + Block(10, 20),
         {34, 69},
         {"7,7 20x20", "7,32 20x30"}},
        {"an empty row holds empty cells", "<TABLE><TR><TR><TD>a", {28, 51}, {"5,20 18x26"}},
        {"a row span heightens its rows and pushes their cells aside",
         "<TABLE><TR><TD ROWSPAN=2>" + Block(10, 30) + "<TD><TR><TD>",
         {46, 51},
         {"5,5 21x41", "31,5 10x18", "31,28 10x18"}},
        {"a column span widens its columns",
         "<TABLE><TR><TD COLSPAN=2>" + Block(100) + "<TR><TD>" + Block(10) + "<TD>" + Block(10),
         {121, 56},
         {"5,5 111x21", "5,31 53x20", "63,31 53x20"}},
        {"a column span adds columns to all rows",
         "<TABLE><TR><TD COLSPAN=3>a<TR><TD>b",
         {58, 68},
         {"5,5 48x27", "5,37 18x26"}},
        {"a row span is cut to the rows that exist",
         "<TABLE><TR><TD ROWSPAN=9>a<BR>b<BR>c",
         {29, 69},
         {"5,5 19x59"}},
        {"a later span does not move an earlier one",
         "<TABLE><TR><TD>X<TD>Y<TD ROWSPAN=2>Z<TD>W<TR><TD COLSPAN=2>C<TD>D",
         {98, 67},
         {"5,5 18x26", "28,5 18x26", "51,5 19x57", "75,5 18x26", "5,36 41x26", "75,36 18x26"}},
        {"a column span ends at a cell from above",
         "<TABLE><TR><TD>X<TD ROWSPAN=2>Z<TR><TD COLSPAN=3>C<TD>D",
         {75, 67},
         {"5,5 18x26", "28,5 19x57", "5,36 18x26", "52,36 18x26"}},
    });
}

TEST(TableLayout, AlignsACellsContent) {
    // The content has room of 100 by 48 pixels, from (10, 10).
    const struct {
        // An unfinished tag: the test adds the width and text, and a second cell that gives the
        // row its height. A letter is 8 by 16, so centred it stands at 10 + (100 - 8) / 2 = 56,
        // and halfway down at 10 + (48 - 16) / 2 = 26.
        const char* pszRowAndCell;
        const char* pszExpected;
    } asCases[] = {
        {"<TR><TD", "10,26 a"},
        {"<TR><TH", "56,26 a"},
        {"<TR ALIGN=RIGHT VALIGN=TOP><TD", "102,10 a"},
        {"<TR ALIGN=RIGHT VALIGN=TOP><TD ALIGN=LEFT VALIGN=MIDDLE", "10,26 a"},
        {"<TR ALIGN=RIGHT><TD ROWSPAN=2", "10,26 a"},
        {"<TR><TD VALIGN=BOTTOM", "10,10 a"},
    };
    for (const auto& sCase : asCases) {
        LaidOutTable sPage(std::string("<TABLE>") + sCase.pszRowAndCell + " WIDTH=100>a<TD>" +
                           Block(10, 48) + "</TABLE>");
        EXPECT_EQ(sPage.PaintTexts(), Lines{sCase.pszExpected}) << sCase.pszRowAndCell;
    }
}

TEST(TableLayout, ALinkInTheMiddleOfATallCellCanBeHit) {
    LaidOutTable sPage("<TABLE><TR><TD><A TXRREF=go>a</A><TD>" + Block(10, 5016) + "</TABLE>");
    // (5016 - 16) / 2 = 2500 pixels lie above the text, after 10 of spacing and padding. Hit
    // testing must use the same offset as painting, so the point near the cell's top finds
    // nothing.
    ASSERT_EQ(sPage.PaintTexts(), Lines{"10,2510 a"});
    const DisplayableItem* psHit = sPage.sCell.FindItemAt({12, 2512});
    ASSERT_NE(psHit, nullptr);
    EXPECT_NE(psHit->GetLink(), nullptr);
    EXPECT_EQ(sPage.sCell.FindItemAt({12, 12}), nullptr);
}

TEST(TableLayout, ShowsTextThatAnIndentPushesOutOfItsCell) {
    LaidOutTable sPage("<TABLE><TR><TD><BLOCKQUOTE>a</BLOCKQUOTE></TABLE>");
    EXPECT_NE(sPage.Paint().GetAllText().find('a'), std::string::npos);
}

TEST(TableLayout, ScalesItsGapsButNotItsWidthForPaper) {
    LaidOutTable sPage;
    // Set before LayOut, which scales by the viewport as it then is. The border and spacing become
    // 3 + 6 = 9, and the height is 48 for the text and 24 for the padding, while the width stays
    // 100.
    sPage.sViewport.MakePrinter(3);
    sPage.LayOut("<TABLE BORDER=1 CELLSPACING=2 CELLPADDING=4 WIDTH=100><TR><TD>a</TABLE>");
    EXPECT_EQ(sPage.GetCells(), Lines{"9,9 100x72"});
}

TEST(TableLayout, KeepsEveryCellsTextWhateverItsSpans) {
    const std::string HUGE_SPANS = "<TD ROWSPAN=2000000000 COLSPAN=2000000000>x";
    const struct {
        std::string sRows;
        size_t nCells;
    } asCases[] = {
        {"<TR>" + HUGE_SPANS, 1},
        {Times(300, "<TR>" + HUGE_SPANS), 300},
        {"<TR>" + Times(300, HUGE_SPANS) + Times(300, "<TR><TD>x"), 600},
        {"<TR>" + Times(1000, "<TD>x") + Times(1000, "<TR><TD>x"), 2000},
        {"<TR><TD ROWSPAN=-1 COLSPAN=-1>x<TD>x", 2},
    };
    for (const auto& sCase : asCases) {
        SCOPED_TRACE(sCase.sRows.substr(0, 80));
        LaidOutTable sPage("<TABLE BORDER=1>" + sCase.sRows + "</TABLE>");
        const Table& sTable = sPage.GetTable();
        for (size_t nIndex = 0; nIndex < sTable.GetNumberOfEntries(); ++nIndex) {
            const RECTANGLE sRect = sTable.GetEntry(nIndex).GetDisplayRect();
            ASSERT_EQ(sTable.FindEntriesIn(sRect).size(), 1U) << "cells overlap";
        }

        // Drops what was recorded so far, so that the checks below see one Display alone.
        sPage.sViewport.TakeRecord();
        sPage.GetTable().Display({});
        const ViewportRecord sDrawn = sPage.sViewport.TakeRecord();
        EXPECT_EQ(sDrawn.GetAllText(), std::string(sCase.nCells, 'x'));
        // The single cell of the first case may cost 2300 lines at most, which rules out framing
        // each place in the two billion rows and columns it asks for.
        EXPECT_LT(sDrawn.asLines.size(), 2000 + 300 * sCase.nCells) << "too many empty cells";
    }
}

TEST(TableLayout, SizesOfTwoBillionSaturate) {
    // One such size still fits into an int32_t, but two add up to 4000000000, past its top of
    // 2147483647.
    constexpr int32_t VAST = 2000000000;
    const struct {
        int32_t nBorder, nSpacing, nPadding;
    } asCases[] = {{VAST, 1, 1}, {1, VAST, 1}, {1, 1, VAST}};
    for (const auto& sCase : asCases) {
        TestStyleSheet sSheet;
        TestViewport sView(sSheet);
        // Built by hand, so no parser stands between these values and the table. It draws on
        // sView, which is declared first and so outlives it.
        Table sTable(&sView, Align::NONE, {VAST, true}, sCase.nBorder, sCase.nSpacing,
                     sCase.nPadding, 640);
        for (int nRow = 0; nRow < 3; ++nRow) {
            auto psRow = ArtNew<TableRow>(Align::NONE, VAlign::NONE);
            psRow->AddCell(ArtNew<TableCell>(&sView, false, TableWidth{VAST, true}, Align::NONE,
                                             VAlign::NONE));
            psRow->AddCell(ArtNew<SpanningTableCell>(&sView, false, TableWidth{VAST, false},
                                                     UINT32_MAX, UINT32_MAX, Align::NONE,
                                                     VAlign::NONE));
            sTable.AddRow(std::move(psRow));
        }
        sTable.Layout();
        EXPECT_EQ(sTable.GetSize(), (ItemSize{INT32_MAX, INT32_MAX}));

        sTable.Display({});
        EXPECT_LT(sView.sRecord.asLines.size(), 2000U);
    }
}
