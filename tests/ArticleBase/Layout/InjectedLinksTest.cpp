/*
 * Puts links into a test database and checks where they turn up in the laid-out article: as
 * buttons above the item that a label names, gathered into a group, or as floating thumbnails. The
 * fixture's AddLink fills the database, and LayOut then builds a new list of links and a new page
 * from it, so links have to be added before the layout that is to show them.
 */
#include "ArticleBase/Links/InjectedLinkList.h"
#include "ArticleBase/Links/LinkGroupInfo.h"
#include "ArticleBase/Links/Reference.h"
#include "HostLibs/Settings/ZProf.h"
#include "support/LaidOutMarkup.h"
#include "support/TestDatabase.h"
#include "support/TestProfile.h"

#include <gtest/gtest.h>

namespace {

constexpr int32_t ARTICLE_ID = 7;
constexpr const char* GROUPS = R"([ArticleLinkGroups]
NumberOfGroups=3
Group1=GroupName=Sounds TriggerCount=3 GroupedLinks=SND,MID
Group2=GroupName=Empty TriggerCount=0 GroupedLinks=MAP
Group3=GroupName=Films GroupedLinks=AVI
)";

class InjectedLinks : public testing::Test {
protected:
    void AddLink(const std::string& sKey, const std::string& sName, const char* pszKind = "ART") {
        sDatabase.AddLink(ARTICLE_ID, sKey, sName, "show " + sName, pszKind);
    }

    LaidOutMarkup& LayOut(const std::string& sMarkup) {
        // A new list for each layout, so that a link which comes only once can appear again in the
        // next one.
        sLinks = InjectedLinkList(ARTICLE_ID);
        // Destroys the previous page; a reference or pointer obtained from it must not be used
        // after this.
        sPage.emplace();
        sPage->psInjectedLinks = &sLinks;
        sPage->psLinkGroups = &sGroups;
        sPage->LayOut(sMarkup, 200);
        return *sPage;
    }

    std::string Show(const std::string& sMarkup) { return LayOut(sMarkup).Paint().GetAllText("|"); }

    TestProfile sProfile{GROUPS};
    TestDatabase sDatabase;
    LinkGroupInfo sGroups{ZProfile(INI_DEFAULT), ""};
    InjectedLinkList sLinks;
    // Declared last and so destroyed first, as the page points to sLinks and sGroups.
    std::optional<LaidOutMarkup> sPage;
};

} // namespace

// The button is 48x24 and pushes the item from 16 to 40, which is also where the label is then
// found. It goes above the whole line, even when "b " already stands on it, and is centred like
// the text: (200 - 48) / 2 = 76.
TEST_F(InjectedLinks, StandAboveTheLabelledItem) {
    AddLink("x", "Moon");
    const struct {
        const char* pszMarkup;
        Lines sExpected;
    } asCases[] = {
        {"a<BR>b <A NAME=x>c", {"0,0 a", "0,16 [48x24]", "0,40 b c"}},
        {"a<A NAME=x TXRBINDNL=1><BR>b", {"0,0 a", "0,16 [48x24]", "0,40 b"}},
        {"a<A NAME=x><HR>", {"0,0 a", "0,16 [48x24]", "0,40 [200x10]"}},
        {"a <A NAME=x><IMG SRC=none WIDTH=9 HEIGHT=9 ALIGN=LEFT>",
         {"0,0 a ", "0,16 [48x24]", "0,40 [9x9]"}},
        {"a<CENTER><A NAME=x><TABLE><TR><TD>b</TABLE>",
         {"0,0 a", "76,16 [48x24]", "86,40 [28x36]"}},
    };
    for (const auto& sCase : asCases) {
        EXPECT_EQ(LayOut(sCase.pszMarkup).GetEntries(), sCase.sExpected) << sCase.pszMarkup;
        EXPECT_EQ(sPage->sCell.FindLabel("x"), 40) << sCase.pszMarkup;
    }
}

TEST_F(InjectedLinks, OfTwoLabelsOnOneItemEachStandsRightBelowItsOwnLinks) {
    AddLink("x", "Moon");
    AddLink("y", "Sun");

    for (const char* pszMarkup :
         {"<A NAME=x><A NAME=y>a", "<A NAME=x><A NAME=y><TABLE><TR><TD>a</TABLE>",
          "<A NAME=x TXRBINDNL=1><A NAME=y TXRBINDNL=1><BR>a"}) {
        EXPECT_EQ(Show(pszMarkup), "Moon|Sun|a") << pszMarkup;
        // Label "x" is at 24, where the second button begins, and not at the item, which has moved
        // on to 48.
        EXPECT_EQ(sPage->sCell.FindLabel("x"), 24) << pszMarkup;
        EXPECT_EQ(sPage->sCell.FindLabel("y"), 48) << pszMarkup;
    }
}

// The first label or the first table is a chance, even if the label has no links of its own; a
// rule is none, so there the link waits for the end of the text.
TEST_F(InjectedLinks, ThoseWithoutALabelComeOnceAtTheFirstChanceOrAtTheEnd) {
    AddLink("", "Start");

    EXPECT_EQ(Show("a<BR><A NAME=x>b<BR><A NAME=y>c"), "a|Start|b|c");
    EXPECT_EQ(Show("a<TABLE><TR><TD>b</TABLE>c"), "a|Start|b|c");
    EXPECT_EQ(Show("a<HR>b"), "a|b|Start");
}

// Label "two" has two links of the kinds SND and MID, fewer than the trigger count of 3, and shows
// them singly. "three" has a third, so they become one button behind the link that is in no group.
// Kinds match in any case, or "mid" would not be counted.
TEST_F(InjectedLinks, AreGatheredFromTheTriggerCountOn) {
    for (const char* pszLabel : {"two", "three"}) {
        AddLink(pszLabel, "Owl", "SND");
        AddLink(pszLabel, "Text");
        AddLink(pszLabel, "Lark", "mid");
    }
    AddLink("three", "Wren", "SND");

    EXPECT_EQ(Show("<A NAME=two>a"), "Owl|Text|Lark|a");
    EXPECT_EQ(Show("<A NAME=three>a"), "Text|Sounds|a");
    // Index 1 is the group's button, behind "Text".
    const std::string sCommand = sPage->Paint().asTexts.at(1).sLink;
    EXPECT_NE(sCommand.find("Count=3"), std::string::npos) << sCommand;
}

TEST_F(InjectedLinks, ThumbnailsFloatAndCarryTheirCommandUnchanged) {
    // The quotes and the ">" would end a tag or an attribute early if the command were pasted into
    // markup as it stands.
    const std::string sCommand = "show title=\"A > B\"";
    sDatabase.AddLink(ARTICLE_ID, "x thumb=[IMG SRC=none WIDTH=20 HEIGHT=20]", "Moon", sCommand);
    // This thumbnail's markup yields no picture, and its link must leave no trace in the entries
    // below.
    AddLink("x thumb=[BR]", "Nothing");

    EXPECT_EQ(LayOut("<A NAME=x>a").GetEntries(), (Lines{"0,0 [30x20]", "30,0 a"}));
    // Read before the next LayOut, which replaces the page that the item belongs to.
    const Reference* psLink = sPage->sCell.FindItemAt({10, 10})->GetLink();
    ASSERT_NE(psLink, nullptr);
    EXPECT_EQ(psLink->GetLinkTargetString(), sCommand);

    // Under an outdent the thumbnail floats on the right, at 200 - 30 = 170; beside a labelled
    // left float it comes second, at 9.
    EXPECT_EQ(LayOut("<TXROUTDENT><A NAME=x>a").GetEntries(), (Lines{"170,0 [30x20]", "0,0 a"}));
    EXPECT_EQ(LayOut("<A NAME=x><IMG SRC=none WIDTH=9 HEIGHT=9 ALIGN=LEFT>").GetEntries(),
              (Lines{"0,0 [9x9]", "9,0 [30x20]"}));
}
