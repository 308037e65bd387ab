/*
 * Checks how links added to an article from the database are filed by label, and how link groups
 * are read from the profile. An InjectedLinkList is given only an article number, so the links
 * must be in the TestDatabase before the list is built. LinkGroupInfo::Find likewise takes only a
 * set's name and reads the text held by the TestProfile.
 */
#include "ArticleBase/Links/InjectedLinkList.h"
#include "ArticleBase/Links/LinkGroupInfo.h"
#include "ArticleBase/Links/ThumbnailLink.h"
#include "support/TestDatabase.h"
#include "support/TestProfile.h"

#include <gtest/gtest.h>

TEST(InjectedLinkList, FilesTheVisibleLinksUnderTheirLabels) {
    const TestProfile sProfile;
    TestDatabase sDatabase;
    sDatabase.AddLink(1, "moon hide=0 thumb=", "first", "a");
    sDatabase.AddLink(1, "Moon", "other case", "b");
    sDatabase.AddLink(1, "moon hide=2", "hidden", "c");
    sDatabase.AddLink(2, "moon", "other article", "d");
    sDatabase.AddLink(1, "moon thumb=[IMG SRC=m]", "second", "e");

    // Labels differ by case and a nonzero hide drops the link, which leaves "first" and "second"
    // in the order they were added.
    const auto apsLinks = InjectedLinkList(1).CopyLinksNamed("moon");
    ASSERT_EQ(apsLinks.size(), 2U);
    EXPECT_EQ(apsLinks[0]->GetName(), "first");
    // An empty thumb makes a plain link. The cast to a reference below throws if the link is of
    // another type, and the brackets round the value are not part of it.
    EXPECT_EQ(dynamic_cast<ThumbnailLink*>(apsLinks[0].get()), nullptr);
    EXPECT_EQ(dynamic_cast<ThumbnailLink&>(*apsLinks[1]).GetThumb(), "IMG SRC=m");
    EXPECT_TRUE(InjectedLinkList(3).IsEmpty());
}

TEST(InjectedLinkList, FilesALinkUnderTheFirstWordOfItsKey) {
    const TestProfile sProfile;
    TestDatabase sDatabase;
    sDatabase.AddLink(1, " moon thumb=x", "leading blank", "a");
    sDatabase.AddLink(1, "   moon", "leading blanks only", "b");
    sDatabase.AddLink(1, "moon  hide=0", "doubled blank", "c");
    sDatabase.AddLink(1, "\tmoon", "leading tab", "d");
    sDatabase.AddLink(1, "moon\t", "trailing tab", "e");
    sDatabase.AddLink(1, "moon", "bare", "f");
    sDatabase.AddLink(1, " ", "no word", "g");
    sDatabase.AddLink(1, "\t", "only a tab", "h");

    const InjectedLinkList sList(1);
    const auto apsLinks = sList.CopyLinksNamed("moon");
    ASSERT_EQ(apsLinks.size(), 6U);
    EXPECT_EQ(apsLinks[0]->GetName(), "leading blank");
    EXPECT_EQ(dynamic_cast<ThumbnailLink&>(*apsLinks[0]).GetThumb(), "x");
    EXPECT_EQ(apsLinks[3]->GetName(), "leading tab");
    EXPECT_EQ(apsLinks[4]->GetName(), "trailing tab");
    EXPECT_EQ(apsLinks[5]->GetName(), "bare");
    // A key of blanks or tabs alone has no first word, so its link is kept under the empty label.
    ASSERT_EQ(sList.FindLinksNamed("").size(), 2U);
    EXPECT_EQ(sList.FindLinksNamed("")[0]->GetName(), "no word");
    EXPECT_EQ(sList.FindLinksNamed("")[1]->GetName(), "only a tab");
}

TEST(LinkGroupInfo, ReadsEachSetOnceAndFallsBackOnTheUnnamedOne) {
    const TestProfile sProfile(R"([ArticleLinkGroups]
NumberOfGroups=3
Group1=GroupName="Maps and charts" GroupIcon=MAP GroupedLinks=MAP,CHT
Group2=TriggerCount=0 GroupedLinks=[cht, PIC]
[ArticleLinkGroups:many]
NumberOfGroups=2000000000
[ArticleLinkGroups:negative]
NumberOfGroups=-1
)");
    // The set keeps the name asked for, though its groups come from the unnamed section. Group3
    // has no line of its own but still counts.
    const LinkGroupInfo& sSet = LinkGroupInfo::Find("absent");
    EXPECT_EQ(sSet.GetName(), "absent");
    ASSERT_EQ(sSet.GetNumberOfGroups(), 3U);
    EXPECT_EQ(sSet.GetGroupName(0), "Maps and charts");
    EXPECT_EQ(sSet.GetTriggerCount(0), 2U);
    EXPECT_EQ(sSet.GetTriggerCount(1), 0U);
    // Both groups list CHT, and the first one wins; case does not matter.
    EXPECT_EQ(sSet.FindGroupByName("Cht"), 0U);
    EXPECT_EQ(sSet.FindGroupByName("pic"), 1U);
    EXPECT_FALSE(sSet.FindGroupByName("ART"));
    EXPECT_EQ(LinkGroupInfo::Find("many").GetNumberOfGroups(), 1000U);
    // A negative count is passed over for the unnamed section's 3, while too large a one is cut to
    // 1000.
    EXPECT_EQ(LinkGroupInfo::Find("negative").GetNumberOfGroups(), 3U);

    sProfile.SetText("");
    EXPECT_EQ(LinkGroupInfo::Find("absent").GetNumberOfGroups(), 3U);
}
