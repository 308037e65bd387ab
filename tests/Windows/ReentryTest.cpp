// The host may do anything from inside a call that the library makes to it.

#include "ArticleBase/Foundation/ArtAllocator.h"
#include "Windows/support/Articles.h"
#include "Windows/support/TestHost.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

/// A call that the library makes to the host, and how to bring it about.
struct Occasion {
    const char* pszName;
    // Has to lead to at least one call to the host, or Play fails.
    void (*psProvoke)(TestHost& sHost);
};

/// What the host does from inside that call.
struct Reaction {
    const char* pszName;
    void (*psReact)(TestHost& sHost);
    // Tells Play which end to expect: article 2 in the window, or no window at all.
    bool bOpensAnother;
};

const std::string DATABASE = TestDatabase::NAME;
// Three line breaks put the link on the fourth line. Play looks for the link's color there to see
// that this article is really on display.
const std::string OTHER_MARKUP = "other<BR>.<BR>.<BR>" + MakeLink("go", "HHHH");

const Occasion OCCASIONS[] = {
    {"link", [](TestHost& sHost) { sHost.Click(sHost.At(1, 0)); }},
    {"group link", [](TestHost& sHost) { sHost.Click(sHost.At(1, 1)); }},
    {"double click", [](TestHost& sHost) { sHost.DoubleClick(sHost.At(1, 2)); }},
    {"related items", [](TestHost& sHost) { sHost->ShowRelatedItems(false); }},
    {"title of a new article", [](TestHost& sHost) { sHost->AcceptCaption({"caption"}); }},
    {"title on navigation",
     [](TestHost& sHost) {
         sHost->AcceptArticleCommand(sHost.sDatabase.AddArticle(3, "third", "Third").c_str());
     }},
    {"error box", [](TestHost& sHost) { sHost->CmCopy(); }},
    {"question", [](TestHost& sHost) { sHost->ClearAllUserHilites(); }},
    {"search",
     [](TestHost& sHost) {
         sHost.Drag(sHost.At(0, 2), sHost.At(3, 2));
         sHost->Send(AWM_ARTICLE_COMMAND, ArticleCommand::SEARCH_SELECTION);
     }},
    {"not found",
     [](TestHost& sHost) {
         // The article has no "zz", so Return brings the call about and Escape then leaves the
         // search.
         sHost->ShowFindWord();
         sHost.Type("zz");
         sHost.PressKeys({VK_RETURN});
         sHost.PressKeys({VK_ESCAPE});
     }},
};

const Reaction REACTIONS[] = {
    {"command",
     [](TestHost& sHost) {
         sHost->AcceptArticleCommand(sHost.sDatabase.AddArticle(2, OTHER_MARKUP, "Two").c_str());
     },
     true},
    {"id",
     [](TestHost& sHost) {
         sHost.sDatabase.AddArticle(2, OTHER_MARKUP);
         sHost->AcceptArticleUId(2);
     },
     true},
    {"destroy", [](TestHost& sHost) { sHost->DestroyWindow(); }, false},
    {"delete", [](TestHost& sHost) { sHost.psWindow.reset(); }, false},
};

void Play(const Occasion& sOccasion, const Reaction& sReaction) {
    TestHost sHost;
    sHost->SetDatabase(DATABASE);
    sHost.Open(MakeLink("go", "link") + "<BR>" +
               MakeLink("TXRGroup Count=1 MD=ART I1=[CMD=[go] NAME=A]", "group") + "<BR>word<BR>" +
               MakeLines(40));

    bool bReacted = false;
    const auto React = [&] {
        // Only the first call reacts. Opening another article makes calls to the host too, and
        // without the flag these would start the reaction again from within itself.
        if (!std::exchange(bReacted, true))
            sReaction.psReact(sHost);
    };
    // Commands, messages and boxes are the three ways a call arrives here. All lead to the same
    // reaction, so an occasion need not say which one it uses.
    sHost.sFrame.sOnCommand = [&](const std::string&) { React(); };
    sHost.sOnMessage = [&](UINT, WPARAM, LPARAM) { React(); };
    sHost.sOnBox = React;
    // The question must be answered with yes for the library to carry on after the reaction.
    sHost.nAnswer = IDYES;

    sOccasion.psProvoke(sHost);
    ASSERT_TRUE(bReacted);
    EXPECT_EQ(sHost.sFrame.apsWindows.size(), sReaction.bOpensAnother ? 1U : 0U);
    if (sReaction.bOpensAnother) {
        sHost.WaitUntilLoaded();
        EXPECT_EQ(sHost->GetUId(), 2);
        EXPECT_TRUE(sHost.GetPixels().Find(TestHost::LINK).Contains(sHost.At(2, 3)));
    } else {
        EXPECT_EQ(GetWindow(sHost, GW_CHILD), nullptr);
    }
}

} // namespace

// Pairs each of the ten occasions with each of the four reactions. Every pair gets a new host, so
// nothing carries over.
TEST(Reentry, TheHostMayReplaceOrCloseTheArticleFromInsideAnyCall) {
    for (const Occasion& sOccasion : OCCASIONS) {
        for (const Reaction& sReaction : REACTIONS) {
            SCOPED_TRACE(std::string(sOccasion.pszName) + ", then " + sReaction.pszName);
            Play(sOccasion, sReaction);
        }
    }
}

TEST(Reentry, AClosedArticleIsFreedWhenTheOutermostCallReturns) {
    TestHost sHost;
    // Long enough for the article's memory to stand out from whatever else is allocated.
    sHost.Open(MakeLines(500));
    const size_t nWhileOpen = GetArtAllocator().GetBytesInUse();
    size_t nInsideTheCall = 0;
    sHost.sFrame.sOnCommand = [&](const std::string&) {
        sHost.psWindow.reset();
        nInsideTheCall = GetArtAllocator().GetBytesInUse();
    };
    sHost->ShowRelatedItems(false);
    // The window is gone, but the call that led here is still running in the article's code, so
    // its memory must not have been given back yet.
    EXPECT_GE(nInsideTheCall, nWhileOpen);
    EXPECT_LT(GetArtAllocator().GetBytesInUse(), nWhileOpen);
}

TEST(Reentry, AWindowThatWentWithItsFrameIsEmptyAndStaysSo) {
    TestHost sHost;
    sHost.Open(MakeLines(100));
    sHost->ShowFindWord();
    // Destroys the frame with the find window still open. The object in sHost outlives its window
    // and must still accept calls.
    sHost.DestroyWindow();
    EXPECT_TRUE(sHost.sFrame.apsWindows.empty());
    EXPECT_EQ(sHost->GetTitle(), nullptr);

    sHost->AcceptCaption({"too late"});
    EXPECT_EQ(sHost->GetTitle(), nullptr);
}
