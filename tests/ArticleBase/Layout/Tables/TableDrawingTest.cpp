#include "LaidOutTable.h"

#include <gtest/gtest.h>

namespace {

using Line = ViewportRecord::Line;
constexpr auto SLIGHT = Viewport::Shade::SLIGHT;
constexpr auto STRONG = Viewport::Shade::STRONG;

ViewportRecord PaintPart(LaidOutTable& sPage, const RECTANGLE& sClip) {
    sPage.GetTable().DisplayClipped({}, sClip);
    return sPage.sViewport.TakeRecord();
}

} // namespace

TEST(TableDrawing, RaisesTheTableAndSinksItsCells) {
    EXPECT_EQ(LaidOutTable("<TABLE><TR><TD>a</TABLE>").Paint().asLines.size(), 0U);

    // The table is 32 by 40, and its cell 18 by 26 at (7, 7). A line leaves out its end point, so
    // each ring's right side runs one row past its bottom.
    const std::vector<Line> asExpected{
        {{0, 0}, {0, 39}, SLIGHT},   {{1, 1}, {1, 38}, SLIGHT},   {{0, 0}, {31, 0}, SLIGHT},
        {{1, 1}, {30, 1}, SLIGHT},   {{31, 0}, {31, 40}, STRONG}, {{30, 1}, {30, 39}, STRONG},
        {{0, 39}, {31, 39}, STRONG}, {{1, 38}, {30, 38}, STRONG}, {{6, 6}, {6, 34}, STRONG},
        {{6, 6}, {26, 6}, STRONG},   {{26, 6}, {26, 35}, SLIGHT}, {{6, 34}, {26, 34}, SLIGHT},
    };
    EXPECT_EQ(LaidOutTable("<TABLE BORDER=2><TR><TD>a</TABLE>").Paint().asLines, asExpected);
}

TEST(TableDrawing, FramesTheMissingCellsOfAShortRow) {
    EXPECT_EQ(LaidOutTable("<TABLE BORDER=1><TR><TD>a<TD>b<TR><TD>c</TABLE>").Paint().asLines,
              LaidOutTable("<TABLE BORDER=1><TR><TD>a<TD>b<TR><TD>c<TD></TABLE>").Paint().asLines);
}

TEST(TableDrawing, PaintsOnlyWhatMeetsTheClip) {
    // A row is 26 high, and the rows start at 6, 37, 68 and so on.
    LaidOutTable sPage("<TABLE BORDER=1>" + Times(50, "<TR><TD>a") + "<TR><TD>b" +
                       Times(50, "<TR><TD>a") + "</TABLE>");
    const int32_t nTop = 6 + 50 * 31;
    const ViewportRecord sInside = PaintPart(sPage, {10, nTop + 10, 20, nTop + 10});
    EXPECT_EQ(sInside.GetAllText(), "b");
    EXPECT_EQ(sInside.asLines.size(), 4U);

    // Scrolling can uncover a strip that holds a frame's line, but nothing of its cell.
    EXPECT_EQ(PaintPart(sPage, {10, nTop - 1, 20, nTop - 1}).asLines, sInside.asLines);
    EXPECT_EQ(PaintPart(sPage, {10, nTop + 27, 20, nTop + 27}).asLines, sInside.asLines);
}
