/*
 * Tests how a LabelTable finds labels by exact name and by nearest position while entries are
 * added, shifted and sorted.
 */
#include "ArticleBase/Layout/LabelTable.h"

#include <gtest/gtest.h>

namespace {

std::string NearestName(const LabelTable& sTable, int32_t nY) {
    return sTable.GetNearestLabel(nY).value_or(LabelTable::Entry{0, "none"}).sName;
}

} // namespace

TEST(LabelTable, FindsExactNamesAlsoBetweenAdditions) {
    LabelTable sTable;
    EXPECT_EQ(sTable.FindLabel("m"), std::nullopt);

    sTable.Add("m", 10);
    sTable.Add("M", 20);
    EXPECT_EQ(sTable.FindLabel("M"), 20);

    sTable.Add("a", 30);
    sTable.Add("z", 40);
    // A name added twice keeps its first place: the search below gives 10, not 50.
    sTable.Add("m", 50);
    EXPECT_EQ(sTable.FindLabel("a"), 30);
    EXPECT_EQ(sTable.FindLabel("z"), 40);
    EXPECT_EQ(sTable.FindLabel("m"), 10);
    EXPECT_EQ(sTable.FindLabel("n"), std::nullopt);
}

TEST(LabelTable, FollowsSectionsAddedAboveAndBelow) {
    LabelTable sAbove;
    sAbove.Add("above", 5);
    LabelTable sBelow;
    sBelow.Add("below", 7);

    LabelTable sRoot;
    sRoot.Add("start", 1);
    // Only what is there already moves, so "start" goes from 1 to 301 and "above" stays at 5.
    sRoot.MoveDown(300);
    sRoot.AddAll(sAbove, 0);
    sRoot.AddAll(sBelow, 400);

    EXPECT_EQ(sRoot.FindLabel("above"), 5);
    EXPECT_EQ(sRoot.FindLabel("start"), 301);
    EXPECT_EQ(sRoot.FindLabel("below"), 407);
    EXPECT_EQ(NearestName(sRoot, 290), "start");
}

TEST(LabelTable, NearestLabelIsTheFirstOfEqualsAndNotTooFarAway) {
    LabelTable sTable;
    EXPECT_EQ(NearestName(sTable, 0), "none");

    sTable.Add("a", 100);
    sTable.Add("b", 200);
    EXPECT_EQ(NearestName(sTable, 150), "a");
    // "b" is 9999 away here and is found; one step further, at 10000, it is not.
    EXPECT_EQ(NearestName(sTable, 10199), "b");
    EXPECT_EQ(NearestName(sTable, 10200), "none");

    // Both labels are 50 away from 150, so the order of the entries decides.
    sTable.Sort();
    EXPECT_EQ(NearestName(sTable, 150), "b");
}
