/*
 * Searches articles of four sections that have the word "ebb" planted at the ends of chosen lines.
 * The tests call FindNext repeatedly and read the line at the top of the view, so the names of the
 * lines show the order of the hits and the wrap at the end. Each find goes on from the one before,
 * so the order of calls matters.
 */
#include "ArticleBase/Document/PrintLayout.h"
#include "ArticleFixture.h"
#include "HostLibs/Files/ZCmdLine.h"

namespace {

class Find : public ArticleFixture {
protected:
    /// Four sections of nine lines. Those named have the word "ebb" at their end.
    static std::string MakeMarkup(std::initializer_list<std::string_view> asLines) {
        std::string sMarkup = MakeSections(4, 9);
        // The labels begin with "l", so the first match is the line's text. A line named twice
        // gets the word twice: "w2x1 ebb ebb".
        for (const std::string_view sLine : asLines)
            sMarkup.insert(sMarkup.find(sLine) + sLine.size(), " ebb");
        return sMarkup;
    }

    /// The first word of the line that the next find shows.
    static std::string FindEbb(TestArticle& sArticle) {
        // The capitals show that case does not count; the selection has the letters of the page.
        EXPECT_EQ(sArticle.FindNext("EBB"), FindOutcome::FOUND);
        EXPECT_EQ(sArticle.GetRootCell()->GetSelectedText(), "ebb");
        return GetTopLine(sArticle).substr(0, 4);
    }
};

TEST_F(Find, GoesThroughAllSectionsFromTheViewAndWraps) {
    const Article psArticle =
        Show(MakeMarkup({"w0x2", "w1x8", "w2x1", "w2x1", "w3x8"}), "anchor=s2");
    // The search starts in section 2, where the view is. The two hits in w2x1 make one step, and
    // after w3x8 it wraps to w0x2.
    for (const char* pszLine : {"w2x1", "w3x8", "w0x2", "w1x8", "w2x1"})
        EXPECT_EQ(FindEbb(*psArticle), pszLine);
}

TEST_F(Find, GoesOnBelowAHitInTheLastLoadedLine) {
    const Article psArticle = Show(MakeMarkup({"w0x8", "w1x0"}));
    EXPECT_EQ(FindEbb(*psArticle), "w0x8");
    EXPECT_EQ(FindEbb(*psArticle), "w1x0");
}

TEST_F(Find, TellsALoneHitAndAMissingWordApart) {
    const Article psArticle = Show(MakeMarkup({"w1x4"}));
    // An empty text must not make the search load the other sections.
    EXPECT_EQ(psArticle->FindNext(""), FindOutcome::NOT_FOUND);
    EXPECT_FALSE(psArticle->IsLoaded());

    EXPECT_EQ(FindEbb(*psArticle), "w1x4");
    // The search has gone all the way round and met the line it started from.
    EXPECT_EQ(psArticle->FindNext("ebb"), FindOutcome::SAME_LINE);
    EXPECT_EQ(psArticle->FindNext("eb"), FindOutcome::NOT_FOUND);
    EXPECT_EQ(GetTopLine(*psArticle), "w1x4 ebb");

    Configure("MatchWholeWordsInFind", "false");
    // A newly opened article is searched, after the setting has changed.
    EXPECT_EQ(Open(sCommand)->FindNext("eb"), FindOutcome::FOUND);
}

TEST_F(Find, ForgetsTheLastHitWhenItsLineIsFreed) {
    const Article psArticle = Show(MakeMarkup({"w1x4"}));
    TestViewport sPrinter(*psArticle->GetStyleSheet());
    const std::function<void()> asDiscards[] = {
        [&] {
            psArticle->Resize({200, VIEW.cy});
        },
        [&] { psArticle->SetFontSize(ZArticleFont::LARGE); },
        [&] { const PrintLayout sLayout(*psArticle, sPrinter); },
        [&] { psArticle->Navigate(ZCmdLine(sDatabase.AddArticle(8, MakeMarkup({"w1x4"})))); },
    };
    FindEbb(*psArticle);
    // Each find must answer FOUND and not SAME_LINE, which it would if the old hit were still
    // known. It also sets the hit that the next discard has to drop.
    for (const auto& Discard : asDiscards) {
        Discard();
        psArticle->PaintView();
        EXPECT_EQ(FindEbb(*psArticle), "w1x4");
    }
}

TEST_F(Find, StepsThroughTheHitsOfTheHostsQuery) {
    const Article psArticle = Show(MakeMarkup({"w0x2", "w2x1"}), "queryinfo=[dbinfo=x query=ebb]");
    psArticle->IdleUntilLoaded();
    for (const char* pszLine : {"w0x2 ebb", "w2x1 ebb"}) {
        EXPECT_TRUE(psArticle->ShowNextSearchHilite());
        EXPECT_EQ(GetTopLine(*psArticle), pszLine);
    }
    // Unlike FindNext, this does not wrap after the last hit.
    EXPECT_FALSE(psArticle->ShowNextSearchHilite());
}

} // namespace
