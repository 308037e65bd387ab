/*
 * Checks that a group link can write its members into one command string and read them back.
 * BuildCommand fills a group and returns its command; ListMembers walks a group parsed from such a
 * command, so together they make a round trip.
 */
#include "ArticleBase/Links/ZGroupLink.h"

#include <gtest/gtest.h>

namespace {

using Members = std::vector<std::pair<std::string, std::string>>; // Commands and names.

std::string BuildCommand(const Members& sMembers) {
    ZGroupLink sGroup("M", "G");
    for (const auto& [sCommand, sName] : sMembers) {
        auto psLink = ArtNew<ZLink>();
        psLink->SetCommand(sCommand);
        psLink->SetName(sName);
        // The group takes over the link, so its command and name are set first.
        sGroup.AddLink(std::move(psLink));
    }
    sGroup.DoneAddingLinks();
    return sGroup.GetCommandString();
}

// Taken by value, since GetNextLink moves a position held in the group itself.
Members ListMembers(ZGroupLink sGroup) {
    Members sMembers;
    for (const ZLink* psLink = sGroup.GetFirstLink(); psLink; psLink = sGroup.GetNextLink())
        sMembers.emplace_back(psLink->GetCommandString(), psLink->GetName());
    return sMembers;
}

} // namespace

TEST(ZGroupLink, ListsItsMembersInItsCommand) {
    EXPECT_EQ(BuildCommand({{"A", "P"}, {"B uid=2", "Q R"}}),
              R"(TXRGroup Count=2 MD=M I1=[CMD=[A] NAME="P"] I2=[CMD=[B uid=2] NAME="Q R"] )");
    EXPECT_EQ(BuildCommand({}), "");
    EXPECT_TRUE(ZGroupLink::IsGroupLinkCommand("txrgroupie"));
}

TEST(ZGroupLink, AnyNameAndCommandReadsBackWhole) {
    const Members sMembers = {
        {"a title=\"x ] y\"", "5\" disc"}, {"a ] I1=[b", "[open"}, {"\"", "]\""}, {"", ""}};
    EXPECT_EQ(ListMembers(ZGroupLink(BuildCommand(sMembers))), sMembers);
}

TEST(ZGroupLink, CountSaysHowManyMembersThereAreWithinReason) {
    // Count=2 makes two members whatever is listed: I1 is missing and stays empty, i2 comes before
    // I2 and wins, I01 is not I1, and I3 is beyond the count.
    EXPECT_EQ(
        ListMembers(ZGroupLink("TXRGroup Count=2 i2=[CMD=b] I2=[CMD=c] I01=[CMD=d] I3=[CMD=e]")),
        (Members{{"", ""}, {"b", ""}}));
    EXPECT_EQ(ZGroupLink("TXRGroup Count=-1").GetNumberOfLinks(), 0U);
    EXPECT_EQ(ZGroupLink("TXRGroup Count=2000000000").GetNumberOfLinks(), 25U);
}

TEST(ZGroupLink, SurvivesSelfAssignment) {
    ZGroupLink sGroup(BuildCommand({{"A", "P"}}));
    const ZGroupLink& sSame = sGroup;
    sGroup = sSame;
    EXPECT_EQ(ListMembers(sGroup), (Members{{"A", "P"}}));
}
