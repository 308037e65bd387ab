// These tests use only what the library exports, and run against the DLL too.

#include "ArticleBase/Document/TableOfContents.h"

#include "support/TestDatabase.h"
#include "support/TestProfile.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

/// The name and the command of each bookmark.
using Contents = std::vector<std::pair<std::string, std::string>>;

// Turns the list behind a command into plain strings. A null list comes back as empty Contents,
// and a list that exists must hold at least one bookmark, so in a passing test empty Contents
// stands for null.
Contents GetContents(const std::string& sCommand) {
    ZCmdLine sCmdLine(sCommand);
    ZBookmarkList* psList = GetTableOfContentsList(sCmdLine);
    Contents asContents;
    if (psList) {
        EXPECT_FALSE(psList->empty());
        for (const ZBookmark* psBookmark : *psList)
            asContents.emplace_back(psBookmark->GetName(), psBookmark->GetCommand());
    }
    // Called for a null list too. The names and commands were copied into strings above, so they
    // outlive the bookmarks.
    ReleaseTableOfContentsList(psList);
    return asContents;
}

// A second TXROUTLINE starts the outline anew, which is why "Dropped" is missing, and entries
// before or after the outline do not count. The indent is five blanks per level: none given and
// LEVEL=1 both make 5, LEVEL=3 makes 15. The anchor with a blank in it is quoted in the command,
// so that "file=secret" stays part of the anchor instead of becoming a key of its own.
TEST(TableOfContents, ListsTheOutlineAsIndentedBookmarks) {
    const TestProfile sProfile;
    TestDatabase sDatabase;
    const std::string sCommand = sDatabase.AddArticle(
        7, "<TXRLI NAME=Outside ANCHOR=x><TXROUTLINE><TXRLI NAME=Dropped ANCHOR=x><TXROUTLINE>"
           "<TXRLI NAME=Tides ANCHOR=s0><TXRLI NAME=\"Sun &amp; moon\" LEVEL=1 ANCHOR=s1>"
           "<TXRLI NAME=Neap LEVEL=3><TXRLI NAME=Sly LEVEL=2 ANCHOR=\"a file=secret\">"
           "</TXROUTLINE><TXRLI NAME=After ANCHOR=x>");

    const std::string sOpen = "article md=ART tag=tst uid=7 anchor=";
    EXPECT_EQ(GetContents(sCommand), (Contents{{"     Tides", sOpen + "s0"},
                                               {"     Sun & moon", sOpen + "s1"},
                                               {"               Neap", sOpen},
                                               {"          Sly", sOpen + "\"a file=secret\""}}));
}

// The indent is the space per level times the level, kept within 0 and 255. A negative space
// counts as 0 and a level below 1 as 1, so "2" and "-9" give 2 blanks. The last product does not
// fit in 32 bits and must still end at 255.
TEST(TableOfContents, KeepsTheIndentWithinBounds) {
    const struct {
        std::string sSpacePerLevel;
        std::string sLevel;
        size_t nIndent;
    } asCases[] = {
        {"0", "3", 0}, {"-4", "3", 0}, {"2", "-9", 2}, {"2000000000", "2000000000", 255}};
    for (const auto& sCase : asCases) {
        const TestProfile sProfile("[Article]\nOutlineSpacePerLevel=" + sCase.sSpacePerLevel);
        TestDatabase sDatabase;
        const Contents asContents = GetContents(sDatabase.AddArticle(
            7, "<TXROUTLINE><TXRLI NAME=A ANCHOR=a LEVEL=" + sCase.sLevel + "></TXROUTLINE>"));
        ASSERT_EQ(asContents.size(), 1U);
        EXPECT_EQ(asContents[0].first, std::string(sCase.nIndent, ' ') + "A");
    }
}

TEST(TableOfContents, IsNullWithoutAnIdAnArticleOrAnEntry) {
    const TestProfile sProfile;
    TestDatabase sDatabase;
    sDatabase.AddArticle(257, "<TXROUTLINE><TXRLI NAME=A ANCHOR=a></TXROUTLINE>");
    sDatabase.AddArticle(2, "No outline.");
    sDatabase.AddArticle(3, "<TXROUTLINE></TXROUTLINE>");

    // Shows that a uid alone is enough to find an outline, so the empty results below come from
    // what each command or article lacks.
    EXPECT_EQ(GetContents("article uid=257").size(), 1U);
    for (const char* pszKeys : {"seqnum=1", "uid=2", "uid=3", "uid=4"})
        EXPECT_EQ(GetContents(std::string("article ") + pszKeys), Contents()) << pszKeys;
}

} // namespace
