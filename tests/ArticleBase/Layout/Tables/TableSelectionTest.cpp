/*
 * Drags the mouse over small tables and checks which cells become selected, what is redrawn and
 * what a copy puts on the clipboard. Drag presses and moves but doesn't let go, so a test can go
 * on with TrackMouse; EndDrag clears the selection. Each test builds its own pages, since
 * selection and drawing record live in them.
 */
#include "LaidOutTable.h"
#include "support/TestProfile.h"

#include <gtest/gtest.h>

namespace {

/// The columns start at 5, 28 and 51 and are 18 wide; the rows at 5, 36 and 67 and are 26 high.
constexpr const char* NINE_CELLS =
    "<TABLE><TR><TD>a<TD>b<TD>c<TR><TD>d<TD>e<TD>f<TR><TD>g<TD>h<TD>i</TABLE>";

std::optional<std::string> Copy(LaidOutTable& sPage, bool bWithCopyright = false) {
    if (!sPage.sCell.CopySelectedText(bWithCopyright, Viewport::COPY_ALL_FORMATS))
        return std::nullopt;
    return sPage.sViewport.sClipboard;
}

// Reads the selection off what was painted, which also proves that selected cells are drawn as
// such.
std::string GetSelectedText(const ViewportRecord& sDrawn) {
    std::string sSelected;
    for (const ViewportRecord::Text& sText : sDrawn.asTexts)
        sSelected += sText.bSelected ? sText.sText : "";
    return sSelected;
}

} // namespace

TEST(TableSelection, RunsFromCellToCellInReadingOrder) {
    const struct {
        const char* pszWhat;
        // sBy is a stop on the way, and cells the mouse has left again must be given up. Order
        // goes by cell, not by height: from (10, 50) to (35, 45) the mouse rises but stays in the
        // second row, which gives de.
        _POINT sFrom, sBy, sTo;
        const char* pszExpected;
    } asCases[] = {
        {"within a row", {10, 10}, {20, 10}, {35, 10}, "ab"},
        {"down three rows", {55, 10}, {30, 40}, {10, 70}, "cdefg"},
        {"up three rows", {10, 70}, {30, 40}, {55, 10}, "cdefg"},
        {"along a row's last pixels", {10, 30}, {20, 30}, {35, 30}, "ab"},
        {"right and slightly up", {10, 50}, {20, 48}, {35, 45}, "de"},
        {"back toward the anchor", {10, 10}, {55, 70}, {35, 10}, "ab"},
        {"back left and slightly down", {10, 40}, {55, 42}, {35, 45}, "de"},
        {"past the anchor", {35, 40}, {55, 40}, {10, 40}, "de"},
        {"out of the table", {35, 40}, {55, 40}, {-20, 500}, "efghi"},
        {"back to where it began", {10, 10}, {55, 70}, {10, 10}, ""},
    };
    for (const auto& sCase : asCases) {
        LaidOutTable sPage(NINE_CELLS);
        sPage.Drag(sCase.sFrom, {sCase.sBy, sCase.sTo});
        EXPECT_EQ(GetSelectedText(sPage.Paint()), sCase.pszExpected) << sCase.pszWhat;
    }
}

TEST(TableSelection, ErasesACellWhenItsSelectionGoes) {
    LaidOutTable sPage(NINE_CELLS);
    sPage.Drag({10, 10}, {{35, 10}, {36, 10}});
    // Growing the selection erases nothing. TakeRecord also empties the record, so the next one
    // holds only what EndDrag draws.
    EXPECT_EQ(sPage.sViewport.TakeRecord().asErased.size(), 0U);

    sPage.sCell.EndDrag({});
    const ViewportRecord sDrawn = sPage.sViewport.TakeRecord();
    EXPECT_EQ(sDrawn.asErased,
              (std::vector{RECTANGLE({5, 5}, {18, 26}), RECTANGLE({28, 5}, {18, 26})}));
    EXPECT_EQ(sDrawn.GetAllText(), "abcdefghi");
    EXPECT_EQ(GetSelectedText(sDrawn), "");
}

TEST(TableSelection, IsCopiedWithTabsAndLineBreaks) {
    const TestProfile sProfile;
    LaidOutTable sPage(NINE_CELLS);
    sPage.Drag({55, 10}, {{35, 40}});
    EXPECT_EQ(Copy(sPage), "c\t\nd\te\t\n");
    EXPECT_EQ(Copy(sPage, true), "c\t\nd\te\t\n(c)");
    sProfile.SetText("[DevParm]\nQSNTool=1\n");
    // The setting is looked up at each copy, so a change between two copies counts.
    EXPECT_EQ(Copy(sPage, true), "c\t\nd\te\t\n");
}

TEST(TableSelection, CopiesASpanningCellOnceAndAMissingCellAsATab) {
    LaidOutTable sPage("<TABLE><TR><TD ROWSPAN=2 COLSPAN=2>a b<TD>c<TR><TD>d<TR><TD>e</TABLE>");
    sPage.Drag({10, 10}, {{500, 500}});
    // The first cell covers two of three columns in two rows but is written once, so the second
    // row is d alone. After e two cells are missing, each a tab.
    EXPECT_EQ(Copy(sPage), "a b\tc\t\nd\t\ne\t\t\t\n");
}

TEST(TableSelection, ACopyOfNothingOrAFailedCopyAnswersFalse) {
    LaidOutTable sPage(NINE_CELLS);
    sPage.sViewport.sClipboard = "earlier";
    sPage.Drag({10, 10}, {});
    EXPECT_EQ(Copy(sPage), std::nullopt);
    EXPECT_EQ(sPage.sViewport.sClipboard, "earlier");

    // Goes on with the same drag and selects two cells, so the failures below come from the faults
    // and not from an empty selection.
    sPage.sCell.TrackMouse({35, 10}, {});
    using Fault = TestViewport::CopyFault;
    for (const Fault eFault : {Fault::BEGIN, Fault::WRITE, Fault::END}) {
        sPage.sViewport.eCopyFault = eFault;
        EXPECT_FALSE(sPage.sCell.CopySelectedText(false, Viewport::COPY_ALL_FORMATS));
    }
}
