/*
 * Checks how a cell builds its lines step by step, finds words by point or offset, and joins its
 * lines with those of other cells. Pages are laid out from short markup in which a text line is 16
 * rows high, so the expected positions can be worked out by hand. LaidOutMarkup either lays out a
 * whole page at once or, after Begin, leaves the building to the test.
 */
#include "ArticleBase/Layout/IdleLoadLimits.h"
#include "ArticleBase/Layout/TextLine.h"
#include "support/LaidOutMarkup.h"
#include "support/TestProfile.h"

#include <gtest/gtest.h>

namespace {

/// Lines that read "0", "1" and so on, each with an anchor of the same name.
std::string NumberedLines(int nCount) {
    std::string sMarkup;
    for (int nLine = 0; nLine < nCount; ++nLine)
        sMarkup += "<A NAME=" + std::to_string(nLine) + ">" + std::to_string(nLine) + "<BR>";
    return sMarkup;
}

std::string TextOf(const WordInLine* psWord) {
    return psWord ? psWord->GetText() : "none";
}

} // namespace

TEST(AvCell, BuildsOnlyAsFarAsAPaintOrALabelNeeds) {
    LaidOutMarkup sPage;
    sPage.Begin(NumberedLines(20));

    sPage.sCell.DisplayClipped({}, {0, 20, 100, 40});
    EXPECT_EQ(sPage.sViewport.sRecord.GetAllText(), "12");
    // Three lines already reach row 48, so a need for 30 builds nothing more. True says that part
    // of the article is still to come.
    EXPECT_TRUE(sPage.sCell.BuildMore(30, nullptr, 0));
    EXPECT_EQ(sPage.GetLines().size(), 3U);

    const std::string sLabel = "7";
    EXPECT_TRUE(sPage.sCell.BuildMore(0, &sLabel, 0));
    EXPECT_EQ(sPage.sCell.FindLabel("7"), 112);
    EXPECT_EQ(sPage.sCell.FindLabel("8"), std::nullopt);
    EXPECT_FALSE(sPage.sCell.FindText("1", 0, false, {}, false));

    EXPECT_FALSE(sPage.sCell.BuildMore(0, nullptr, 0));
    EXPECT_TRUE(sPage.sCell.IsLoaded());
    EXPECT_EQ(sPage.GetLines().size(), 20U);
}

TEST(AvCell, PacesItsIdleSteps) {
    const TestProfile sProfile("[Article]\nMinimumIdleLoadInterval=100\nMaximumIdleLoadTime=30\n");
    IdleLoadLimits::ReadAgain();
    LaidOutMarkup sPage;
    sPage.Begin(NumberedLines(14));
    // Each reading of the clock adds a tick, so 30 ticks allow 30 items, which is ten lines. The
    // count passes its largest value on the way, and the elapsed time must still come out right.
    sPage.sViewport.nTicks = UINT32_MAX - 10;
    sPage.sViewport.nTicksPerReading = 1;
    bool bMore = true;

    // Each line is three items, and the clock wraps around during the first step.
    EXPECT_TRUE(sPage.sCell.DoIdleWork(bMore));
    EXPECT_EQ(sPage.GetLines().size(), 10U);

    // The first call falls just short of the interval of 100 and builds nothing; the next one
    // reaches it and builds the last four lines.
    sPage.sViewport.nTicks += 98;
    EXPECT_FALSE(sPage.sCell.DoIdleWork(bMore));
    EXPECT_EQ(sPage.GetLines().size(), 10U);

    EXPECT_FALSE(sPage.sCell.DoIdleWork(bMore));
    EXPECT_TRUE(sPage.sCell.IsLoaded());
    // bMore stays true after a call that still had work to do, and turns false only with the next,
    // idle one.
    EXPECT_TRUE(bMore);
    EXPECT_FALSE(sPage.sCell.DoIdleWork(bMore));
    EXPECT_FALSE(bMore);

    sProfile.SetText("[Article]\nMinimumIdleLoadInterval=7\n");
    // The limits are kept until ReadAgain, so a changed profile has no effect before it.
    EXPECT_EQ(IdleLoadLimits::Get().nMinimumInterval, 100);
    IdleLoadLimits::ReadAgain();
    EXPECT_EQ(IdleLoadLimits::Get().nMinimumInterval, 7);
    EXPECT_EQ(IdleLoadLimits::Get().nMaximumTime, 30);

    sProfile.SetText("[Article]\nMinimumIdleLoadInterval=250\nMaximumIdleLoadTime=500\n");
    IdleLoadLimits::ReadAgain();
    EXPECT_EQ(IdleLoadLimits::Get().nMaximumTime, 500);
}

TEST(AvCell, SnapsAPointToAWord) {
    // The rule takes the rows 16 to 25.
    const LaidOutMarkup sPage("one two<HR>three four");
    // On the rule, forward goes to the line below and backward to the line above. To the right of
    // a line, forward gives its first word and backward its last. Above the text there is nothing
    // backward, and below it nothing forward.
    const struct {
        _POINT sAt;
        const char* pszForward;
        const char* pszBackward;
    } asCases[] = {
        {{40, 5}, "two", "two"},   {{40, 20}, "three", "two"}, {{300, 26}, "three", "four"},
        {{300, 15}, "one", "two"}, {{40, -1}, "one", "none"},  {{0, 99}, "none", "four"},
    };
    for (const auto& sCase : asCases) {
        SCOPED_TRACE(testing::Message() << sCase.sAt.X << ',' << sCase.sAt.Y);
        EXPECT_EQ(TextOf(sPage.sCell.FindWordForward(sCase.sAt)), sCase.pszForward);
        EXPECT_EQ(TextOf(sPage.sCell.FindWordBackward(sCase.sAt)), sCase.pszBackward);
    }
}

TEST(AvCell, FindsWordsByPointAndByOffset) {
    LaidOutMarkup sPage("<P>one <A HREF=x>two</A><TABLE><TR><TD>cell</TABLE>");

    EXPECT_EQ(TextOf(sPage.sCell.HitTestWord({40, 20})), "two");
    EXPECT_NE(sPage.sCell.HitTestWord({40, 20})->GetLink(), nullptr);
    EXPECT_EQ(TextOf(sPage.sCell.HitTestWord({15, 45})), "cell");
    // A hit test does not snap: beside the words of a line there is no word.
    EXPECT_EQ(TextOf(sPage.sCell.HitTestWord({90, 20})), "none");

    EXPECT_EQ(TextOf(sPage.sCell.FindWordAtTextOffset(0)), "one");
    // The blank counts, so "two" takes the offsets 4 to 6. Offset 7 gives no word, although the
    // hit test above does reach the word in the table.
    EXPECT_EQ(TextOf(sPage.sCell.FindWordAtTextOffset(6)), "two");
    EXPECT_EQ(TextOf(sPage.sCell.FindWordAtTextOffset(7)), "none");
}

TEST(LineList, KeepsEveryListInOrderAsSectionsJoinAtBothEnds) {
    const LaidOutMarkup asSections[] = {LaidOutMarkup("a<BR>b<BR>c"), LaidOutMarkup("d"),
                                        LaidOutMarkup(""), LaidOutMarkup("e<BR>f"),
                                        LaidOutMarkup("g")};
    // The list refers to lines that belong to the cells, so the sections are declared first and
    // outlive it.
    LineList sAll;
    sAll.Prepend(asSections[3].sCell.GetLines());
    EXPECT_EQ(sAll.IndexOf(*asSections[4].sCell.GetLines()[0]), std::nullopt);
    sAll.Append(asSections[4].sCell.GetLines());
    // Section 2 has no lines, and joining it must leave the order and the indexes as they are.
    for (const int nSection : {2, 1, 0})
        sAll.Prepend(asSections[nSection].sCell.GetLines());

    std::string sText;
    for (const TextLine* psLine : sAll) {
        // Each line holds one letter, so the length of the text so far is also the index expected
        // for the line.
        EXPECT_EQ(sAll.IndexOf(*psLine), sText.size());
        sText += psLine->GetText();
    }
    EXPECT_EQ(sText, "abcdefg");
    // "c" and "e" come from different sections; their order follows from the joined list.
    EXPECT_TRUE(sAll[2]->GetFirstWord()->IsBefore(*sAll[4]->GetFirstWord()));
    EXPECT_EQ(asSections[0].sCell.GetNextLine(*sAll[1]), sAll[2]);
    // A cell knows only its own lines. After "c" it has none, although "d" follows in the joined
    // list.
    EXPECT_EQ(asSections[0].sCell.GetNextLine(*sAll[2]), nullptr);
}
