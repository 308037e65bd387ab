/*
 * Searches laid-out pages for text and checks on which line the hit stands and which words it
 * selects. Each search goes through Find, which turns the outcome into one string such as "16 aB"
 * or "none", except for the last test, which steps between the lines that match the page's own
 * query.
 */
#include "ArticleBase/Layout/TextLine.h"
#include "support/LaidOutMarkup.h"

#include <gtest/gtest.h>

namespace {

/// The hit's y and the words that it selects.
std::string Find(LaidOutMarkup& sPage, const char* pszText, bool bWholeWords, int32_t nFromY = 0) {
    // The search leaves its hit selected in the cell, and the words are read back from there, so
    // the page cannot be const.
    const auto sHit = sPage.sCell.FindText(pszText, nFromY, true, {}, bWholeWords);
    if (!sHit)
        return "none";
    EXPECT_EQ(sPage.sCell.GetLineRect(*sHit->psLine).top, sHit->nY);
    return std::to_string(sHit->nY) + ' ' + sPage.sCell.GetSelectedText().value_or("");
}

} // namespace

// Case is ignored, and the selection grows to whole words: "AB" is first met inside "cab", while
// as a whole word it is found only in row 16. A line break counts as a space. One ligature matches
// the two letters "ae" without shifting the hits behind it. List markers and text inside a table
// are not found.
TEST(Find, MatchesTheTextAsDisplayed) {
    const struct {
        const char* pszMarkup;
        const char* pszWanted;
        const char* pszAnywhere;
        const char* pszWholeWords;
    } asCases[] = {
        {"cab abc<BR>aB", "AB", "0 cab", "16 aB"},
        {"xfoo bar<BR>foo barx", "foo bar", "0 xfoo bar", "none"},
        {"foo <b> bar</b>", "foo bar", "0 foo bar", "0 foo bar"},
        {"a foo <b> bar baz</b>", "foo bar", "0 foo  bar", "0 foo  bar"},
        {"one two three four five", "four five", "0 four five", "0 four five"},
        {"one<BR>two", "one two", "0 one two", "0 one two"},
        {"one<BR>two", "onetwo", "none", "none"},
        {"<OL><LI>one<LI>two</OL>", "1", "none", "none"},
        {"<OL><LI>one<LI>two</OL>", "two", "16 two", "16 two"},
        {"C&aelig;sar was here", "caesar was", "0 Caesar was", "0 Caesar was"},
        {"&AElig;&aelig; a here b", "here", "0 here", "0 here"},
        {"a &alpha;x b", "b", "0 b", "0 b"},
        {"<TABLE><TR><TD>one</TABLE>two", "one", "none", "none"},
        {"", "one", "none", "none"},
    };
    for (const auto& sCase : asCases) {
        SCOPED_TRACE(sCase.pszMarkup);
        LaidOutMarkup sPage(sCase.pszMarkup, Columns(20));
        EXPECT_EQ(Find(sPage, sCase.pszWanted, false), sCase.pszAnywhere);
        EXPECT_EQ(Find(sPage, sCase.pszWanted, true), sCase.pszWholeWords);
    }
}

TEST(Find, StartsAtTheNextLineWithText) {
    // The lines start at 0, 32, 48 for the picture and 64, with the rule at 80. Row 15 still
    // belongs to the first line, and row 50, on the picture, leads on to 64.
    LaidOutMarkup sPage("x<P>x<BR><IMG SRC=none WIDTH=8 HEIGHT=16><BR>x<HR>");
    const struct {
        int32_t nFromY;
        const char* pszHit;
    } asCases[] = {{15, "0 x"}, {16, "32 x"}, {47, "32 x"}, {50, "64 x"}, {80, "none"}};
    for (const auto& sCase : asCases)
        EXPECT_EQ(Find(sPage, "x", true, sCase.nFromY), sCase.pszHit) << sCase.nFromY;
}

TEST(Find, DoesNotPassOverALineBesideWhichAPictureBegins) {
    LaidOutMarkup sPage("<IMG SRC=none WIDTH=400 HEIGHT=4 ALIGN=LEFT>"
                        "<IMG SRC=none WIDTH=400 HEIGHT=4 ALIGN=LEFT>x");
    // Both pictures, 4 high, have ended by row 8, but the line of "x" reaches down to row 15 and
    // must still be searched.
    EXPECT_EQ(Find(sPage, "x", true, 8), "0 x");
}

TEST(Find, StepsFromOneLineWithASearchHitToTheNext) {
    LaidOutMarkup sPage;
    // Set before LayOut, so that the query is known while the lines are built.
    sPage.sQuery = "moon";
    sPage.LayOut("the moon<BR>sun<BR>a full moon rises<BR>moon<BR>sun");

    // The line at the given point is itself left out, and after the last hit the search does not
    // start again from the top.
    EXPECT_EQ(sPage.sCell.FindNextSearchHit({0, 5}), 32);
    EXPECT_EQ(sPage.sCell.FindNextSearchHit({0, 32}), 48);
    EXPECT_EQ(sPage.sCell.FindNextSearchHit({0, 48}), std::nullopt);
}
