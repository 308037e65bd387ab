/*
 * Drags across laid-out text and checks the words selected, the parts redrawn and the text copied.
 * A drag starts at an anchor word; later TrackMouse calls move its other end, and EndDrag clears
 * the selection. Copies land on the test viewport's clipboard, and some depend on a profile that
 * the tests rewrite between copies.
 */
#include "ArticleBase/Layout/TextSelector.h"
#include "ArticleBase/Layout/TextLine.h"
#include "support/LaidOutMarkup.h"
#include "support/TestProfile.h"

#include <gtest/gtest.h>

namespace {

/// The middle of a character of normal text.
constexpr _POINT At(int32_t nColumn, int32_t nLine) {
    // Half of a character's 8 by 16 pixels is added, so At(3, 1) is (28, 24).
    return {Columns(nColumn) + 4, nLine * TestViewport::LINE_HEIGHT + 8};
}

constexpr _POINT FAR_BELOW{0, 100000};

std::string GetSelectedInPaint(LaidOutMarkup& sPage) {
    std::string sText;
    for (const auto& sDrawn : sPage.Paint().asTexts)
        sText += sDrawn.bSelected ? sDrawn.sText : "";
    return sText;
}

std::string Copy(LaidOutMarkup& sPage, bool bWithCopyright = false) {
    const bool bCopied = sPage.sCell.CopySelectedText(bWithCopyright, Viewport::COPY_TEXT);
    // Tells a copy that was refused from one that went through without writing.
    return bCopied ? sPage.sViewport.sClipboard.value_or("nothing") : "failed";
}

} // namespace

TEST(TextSelector, FollowsTheMouseOnBothSidesOfTheAnchor) {
    LaidOutMarkup sPage("aa bb cc dd ee ff gg hh", Columns(9));
    // At 9 columns the lines are aa bb cc, dd ee ff and gg hh, so this presses on ee. The moves
    // below follow without a new press, and each selection must be counted from ee, whatever was
    // selected before.
    sPage.Drag(At(3, 1), {});
    const struct {
        _POINT sTo;
        const char* pszSelected;
    } asMoves[] = {
        {At(6, 1), "ee ff"},       {At(0, 2), "ee ff gg"},        {At(4, 1), "ee"},
        {At(3, 0), "bb cc dd ee"}, {At(3, 2), "ee ff gg hh"},     {At(-5, 1), "dd ee"},
        {At(50, 1), "ee ff "},     {At(50, 0), "aa bb cc dd ee"}, {FAR_BELOW, "ee ff gg hh"},
    };
    for (const auto& sMove : asMoves) {
        EXPECT_TRUE(sPage.sCell.TrackMouse(sMove.sTo, {}));
        EXPECT_EQ(sPage.sCell.GetSelectedText(), sMove.pszSelected);
        EXPECT_EQ(GetSelectedInPaint(sPage), sMove.pszSelected);
    }

    sPage.sCell.EndDrag({});
    EXPECT_EQ(sPage.sCell.GetSelectedText(), std::nullopt);
    EXPECT_EQ(GetSelectedInPaint(sPage), "");
}

TEST(TextSelector, RedrawsOnlyWhatChangesWhereItIsShown) {
    // Drawing is shifted up by this, while mouse positions stay those of the text: the first line
    // is erased from -10 to 5.
    constexpr _POINT ORIGIN{0, 10};
    LaidOutMarkup sPage("aa bb cc<BR><I>dd</I>");
    sPage.sCell.TrackMouse(At(0, 0), ORIGIN);
    sPage.sCell.TrackMouse(At(6, 0), ORIGIN);
    sPage.sViewport.TakeRecord();

    sPage.sCell.TrackMouse(At(3, 0), ORIGIN);
    const ViewportRecord sShrunk = sPage.sViewport.TakeRecord();
    EXPECT_EQ(sShrunk.GetAllText("|"), " |cc");
    // The blank after bb is column 5, from 40 to 47, and cc runs on to 63, as both edges belong to
    // the rectangle. The words still selected are left alone.
    EXPECT_EQ(sShrunk.asErased, (std::vector<RECTANGLE>{{40, -10, 47, 5}, {48, -10, 63, 5}}));

    sPage.sCell.EndDrag(ORIGIN);
    // The end of the drag redraws everything, even dd, which was never selected.
    EXPECT_EQ(sPage.sViewport.TakeRecord().GetAllText("|"), "aa bb cc|dd");
}

TEST(TextSelector, ADragFromEmptySpaceIsAnchoredOnceItMeetsAWord) {
    LaidOutMarkup sPage("aa bb<BR>cc dd");

    EXPECT_TRUE(sPage.Drag(At(0, 5), {At(0, 4)}));
    EXPECT_EQ(sPage.sCell.GetSelectedText(), std::nullopt);
    sPage.sCell.TrackMouse(At(3, 0), {});
    // The first move to reach text only sets the anchor, at the last word, which is closest to
    // where the drag began. The same point again then extends the selection from there.
    EXPECT_EQ(sPage.sCell.GetSelectedText(), "dd");
    sPage.sCell.TrackMouse(At(3, 0), {});
    EXPECT_EQ(sPage.sCell.GetSelectedText(), "bb cc dd");
}

TEST(TextSelector, ReachesAtMost200LinesFromTheAnchor) {
    std::string sMarkup;
    for (int nLine = 0; nLine < 202; ++nLine)
        sMarkup += "a<BR>";
    LaidOutMarkup sPage(sMarkup);

    EXPECT_TRUE(sPage.Drag(At(0, 0), {At(0, 200)}));
    EXPECT_FALSE(sPage.sCell.TrackMouse(At(0, 201), {}));
    // The refused move left the selection as it was. It holds 201 characters, one a line, and its
    // length is the 200 steps from the first to the last.
    EXPECT_EQ(sPage.sCell.GetSelection()->GetLength(), 200);
}

TEST(TextSelector, JoinsLinesAsTheReaderSeesThem) {
    const TestProfile sProfile;
    const struct {
        const char* pszMarkup;
        // Joined lines are parted by one blank: it is added after one<BR>, not doubled after one
        // <BR>, and left out in two-fold, which was only split at its hyphen.
        const char* pszText;
        const char* pszCopy;
        const char* pszCopyWithLineBreaks;
    } asCases[] = {
        {"one two three", "one two three", "one two three", "one two \rthree"},
        {"one two-fold", "one two-fold", "one two-fold", "one two-\rfold"},
        {"one<BR>two", "one two", "one two", "one\rtwo"},
        {"one <BR>two", "one two", "one two", "one \rtwo"},
        {"one<UL><LI>two<LI>six</UL>", "one two six", "one two six", "one\rtwo\rsix"},
        {"a <B>b</B> abcd- two", "a b abcd- two", "a b abcd- two", "a b abcd-\rtwo"},
        {"one<P>two", "one  two", "one \ntwo", "one\r \ntwo"},
        {"<P>one<P>", "one", "one", "one"},
        {"<P><P>", "nothing", "failed", "failed"},
    };
    for (const auto& sCase : asCases) {
        SCOPED_TRACE(sCase.pszMarkup);
        LaidOutMarkup sPage(sCase.pszMarkup, Columns(9));
        sPage.Drag(At(0, 0), {FAR_BELOW});

        EXPECT_EQ(sPage.sCell.GetSelectedText().value_or("nothing"), sCase.pszText);
        // Undoes what the case before wrote, since the profile is read at each copy.
        sProfile.SetText("");
        EXPECT_EQ(Copy(sPage), sCase.pszCopy);
        sProfile.SetText("[Article]\nPasteLineBreaks=true\n");
        EXPECT_EQ(Copy(sPage), sCase.pszCopyWithLineBreaks);
    }
}

TEST(TextSelector, AWholeCellIsCopiedWithBlanksBetweenItsLines) {
    LaidOutMarkup sPage("one<BR>two <BR>six<P>ten");
    // CopyWords only writes, so the copy must be opened and closed around it. It needs no
    // selection.
    sPage.sViewport.BeginCopy(Viewport::COPY_TEXT, 0);
    EXPECT_TRUE(sPage.sCell.CopyWords());
    sPage.sViewport.EndCopy();

    EXPECT_EQ(sPage.sViewport.sClipboard, "one two six ten");
}

TEST(TextSelector, AddsTheCopyrightNoticeToLongEnoughCopies) {
    const TestProfile sProfile;
    LaidOutMarkup sPage("one two<IMG SRC=none WIDTH=8 HEIGHT=8>");
    // Ends on the picture, which fills column 7 and adds nothing to the copied text.
    sPage.Drag(At(0, 0), {At(7, 0)});
    const struct {
        const char* pszProfile;
        const char* pszCopy;
    } asCases[] = {
        {"", "one two(c)"},
        {"[Article]\nMinCharsForCopyright=6\n", "one two(c)"},
        {"[Article]\nMinCharsForCopyright=7\n", "one two"},
        {"[DevParm]\nQSNTool=true\n", "one two"},
    };
    for (const auto& sCase : asCases) {
        sProfile.SetText(sCase.pszProfile);
        EXPECT_EQ(Copy(sPage, true), sCase.pszCopy) << sCase.pszProfile;
    }
}

TEST(TextSelector, CountsItsLengthAcrossSections) {
    class Root : public AvCell {
    public:
        using AvCell::AvCell;
        void Append(const AvCell& sSection) {
            AppendContainer(sSection);
            sLines.Append(sSection.GetLines());
        }
    };
    LaidOutMarkup sFirst("one two three");
    LaidOutMarkup sSecond("four five");
    Root sRoot(&sFirst.sViewport, false);
    sRoot.Append(sFirst.sCell);
    sRoot.Append(sSecond.sCell);

    sRoot.TrackMouse(At(9, 0), {});
    sRoot.TrackMouse(At(1, 1), {});

    EXPECT_EQ(sRoot.GetSelectedText(), "three four");
    // The blank that joins the sections is in the text but not in the length: from the t of three
    // to the r of four are 8 steps over 9 letters.
    EXPECT_EQ(sRoot.GetSelection()->GetLength(), 8);
}

TEST(TextSelector, ReportsACopyThatFailed) {
    using Fault = TestViewport::CopyFault;
    LaidOutMarkup sPage("one two");
    EXPECT_EQ(Copy(sPage), "failed");

    // A press is enough to select the word under it, so the failures below come from the faults.
    sPage.Drag(At(0, 0), {});
    for (const Fault eFault : {Fault::BEGIN, Fault::WRITE, Fault::END}) {
        sPage.sViewport.eCopyFault = eFault;
        EXPECT_EQ(Copy(sPage), "failed") << static_cast<int>(eFault);
    }
    sPage.sViewport.eCopyFault = Fault::NONE;
    // The failed copies left the selection in place.
    EXPECT_EQ(Copy(sPage), "one");
}
