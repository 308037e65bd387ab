/*
 * Hilites stretches of laid-out markup and checks the ranges that the cell hands out for storage.
 * Hilite colours the text it finds; Harvest lets a RangeCollector gather the ranges, then tells
 * the cell that they are stored. Offsets count the characters of the article text, blanks included
 * and tags left out, and a range's end is the offset where its last word or blank begins.
 */
#include "ArticleBase/Layout/HiliteStore.h"
#include "support/LaidOutMarkup.h"

#include <gtest/gtest.h>

namespace {

class RangeCollector final : public HiliteStore {
public:
    void SetCurrentSection(const std::string& /*sName*/) override {}
    void SetShownList(const HiliteRangeList& /*sList*/, uint64_t nEnd) override {
        nShownEnd = nEnd;
    }
    void ClearCurrentList() override {}
    void AddRange(const HiliteRange& sRange) override { sRanges.push_back(sRange); }
    void CommitCurrentList() override {}

    HiliteRangeList sRanges;
    uint64_t nShownEnd = 0;
};

HiliteRangeList Harvest(LaidOutMarkup& sPage) {
    RangeCollector sStore;
    sPage.sCell.StoreUserHilites(sStore);
    sPage.sCell.OnUserHilitesStored();
    return sStore.sRanges;
}

void Hilite(LaidOutMarkup& sPage, const char* pszText, uint32_t nColor) {
    // A failed ASSERT_TRUE leaves only this helper, so the calling test goes on without the
    // hilite. Colour 0 clears.
    ASSERT_TRUE(sPage.sCell.FindText(pszText, 0, true, {}, true));
    sPage.sCell.HiliteSelection(nColor != 0, nColor);
}

} // namespace

TEST(UserHilites, EachRunOfOneColourIsOneRange) {
    LaidOutMarkup sPage("aa bb cc dd ee ff gg hh", Columns(9));
    Hilite(sPage, "bb cc dd ee ff gg", 1);
    EXPECT_EQ(Harvest(sPage), (HiliteRangeList{{3, 18, 1}}));

    // Clearing cc, at 6 and 7, leaves the blanks at 5 and 8 coloured, so the pieces end and begin
    // on them.
    Hilite(sPage, "cc", 0);
    Hilite(sPage, "ff gg", 2);
    EXPECT_EQ(Harvest(sPage), (HiliteRangeList{{3, 5, 1}, {8, 14, 1}, {15, 18, 2}}));
}

TEST(UserHilites, RangesBeginAndEndOnArticleText) {
    const std::string sPicture = "<IMG SRC=none WIDTH=8 HEIGHT=16>";
    LaidOutMarkup sPictures("aa<BR>" + sPicture + "bb" + sPicture + "cc" + sPicture);
    sPictures.Drag({4, 20}, {{99, 20}});
    sPictures.sCell.HiliteSelection(true, 1);
    EXPECT_EQ(Harvest(sPictures), (HiliteRangeList{{2, 4, 1}}));

    // Tags take no offset: bb is at 2, cc at 4 and dd at 6.
    LaidOutMarkup sParagraphs("aa<BR>bb<P>cc<P>dd");
    Hilite(sParagraphs, "bb cc dd", 1);
    EXPECT_EQ(Harvest(sParagraphs), (HiliteRangeList{{2, 6, 1}}));
    Hilite(sParagraphs, "cc", 0);
    EXPECT_EQ(Harvest(sParagraphs), (HiliteRangeList{{2, 2, 1}, {6, 6, 1}}));
}

TEST(UserHilites, StoredRangesSurviveAnotherWidthUnchanged) {
    for (const int32_t nColumns : {3, 9, 80}) {
        LaidOutMarkup sPage;
        sPage.sUserHilites = {{3, 12, 2}, {21, 21, 4}};
        sPage.LayOut("aa bb cc <B>dd</B> ee ff gg hh", Columns(nColumns));

        EXPECT_EQ(Harvest(sPage), sPage.sUserHilites) << nColumns;
        Hilite(sPage, "cc", 2);
        EXPECT_FALSE(sPage.sCell.HasChangedUserHilites());
        Hilite(sPage, "cc", 1);
        EXPECT_TRUE(sPage.sCell.HasChangedUserHilites());
    }
}

TEST(UserHilites, SteppingPassesOverTheFirstLineAndARunThatOpensTheSecond) {
    LaidOutMarkup sPage("a b<BR>c d<BR>e f<BR>g h<BR>i j<BR>k l");
    for (const char* pszText : {"b", "c", "f g", "k"})
        Hilite(sPage, pszText, 1);

    // Lines are 16 high. The stop at 32 is f; its run goes on to g at 48, which is no new stop, so
    // k at 80 follows.
    EXPECT_EQ(sPage.sCell.FindNextUserHilite({0, 0}), 32);
    EXPECT_EQ(sPage.sCell.FindNextUserHilite({0, 32}), 80);
    EXPECT_EQ(sPage.sCell.FindNextUserHilite({0, 80}), std::nullopt);
}
