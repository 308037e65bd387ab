/*
 * Checks the exact commands that an article sends to its host, and what clicks, double-clicks and
 * drags do to links, cursor and selection. A test opens articles through the fixture, acts on them
 * and compares the host's recorded list in full and in order, so an action that must send nothing
 * is proved by its absence. The articles of a test share one host, so the order of the calls
 * decides the expected list.
 */
#include "ArticleBase/Document/CommandStrings.h"
#include "ArticleFixture.h"
#include "HostLibs/Files/ZCmdLine.h"
#include "HostLibs/Settings/ZProf.h"
#include "Platform/Text.h"

#include <algorithm>
#include <random>
#include <string_view>

namespace {

using Commands = std::vector<std::string>;
using HostCommands = ArticleFixture;

// Without a selection both copies fail and leave no command, so the final list begins with the
// search. The search carries the bare text, while the text on the clipboard ends in (c).
TEST_F(HostCommands, CarryTheSelection) {
    const Article psArticle = Show("high and low water");
    EXPECT_FALSE(psArticle->CopyToOrviSearch() || psArticle->CopyToNotebook());

    Select(*psArticle, "and", "low");
    EXPECT_TRUE(psArticle->CopyToOrviSearch());
    EXPECT_TRUE(psArticle->CopyToNotebook());
    EXPECT_TRUE(psArticle->CopyToJournal());
    EXPECT_EQ(psArticle->GetSurface().sClipboard, "and low(c)");

    // When the clipboard copy fails, the journal must not be told to paste: !JournalPaste stands
    // in the list once, from the earlier call that succeeded.
    psArticle->GetSurface().eCopyFault = TestViewport::CopyFault::END;
    EXPECT_FALSE(psArticle->CopyToJournal());
    EXPECT_EQ(sHost.asCommands, (Commands{"< search section=TolmSearch selectedtext=<and low> >",
                                          "!WordProcessorPaste", "!JournalPaste"}));
}

// Eight calls give only five commands. The article made from plain text, with UID 0, sends
// nothing, and sById asks for related items but not for contents. It has the UID of the titled
// article, yet names no title.
TEST_F(HostCommands, AskForRelatedItemsAndContents) {
    const Article psTitled = Open(sDatabase.AddArticle(UID, "text", "Tides"));
    const Article psUntitled = Open(sDatabase.AddArticle(8, "text"));
    TestArticle sById(TestDatabase::NAME, UID, ZMediaDescriptor("ART"));
    TestArticle sFromText("text", 0);
    for (TestArticle* psArticle : {psTitled.get(), psUntitled.get(), &sById, &sFromText}) {
        // Each flag is true for one article only, so both commands appear in the plain form and in
        // the !quiet form.
        psArticle->ShowRelatedItems(psArticle == psUntitled.get());
        psArticle->ShowTableOfContents(psArticle == psTitled.get());
    }

    EXPECT_EQ(sHost.asCommands,
              (Commands{"related_items uid=7 title=\"Tides\"",
                        "<!quiet><table_of_contents tag=tst md=ART uid=7 title=\"Tides\">",
                        "<!quiet><related_items uid=8>", "table_of_contents tag=tst md=ART uid=8",
                        "related_items uid=7"}));
}

// A double-click on the link "low" or on the point {300, 70} sends nothing, and one on a part of a
// word, "ter", looks up the whole word "water".
TEST_F(HostCommands, LookUpADoubleClickedWordAsConfigured) {
    const Article psArticle = Show("high <A HREF=x>low</A> water");
    psArticle->OnWordDoubleClick(PointAt(*psArticle, "low"));
    psArticle->OnWordDoubleClick({300, 70});
    psArticle->OnWordDoubleClick(PointAt(*psArticle, "ter"));
    // The prefix "none" turns the look-up off, and the comparison minds the case: "None" is an
    // ordinary prefix, put straight before the word to give "Nonehigh".
    for (const char* pszPrefix : {"none", "", "None"}) {
        Configure("WordDoubleClickPrefix", pszPrefix);
        psArticle->OnWordDoubleClick(PointAt(*psArticle, "high"));
    }
    EXPECT_EQ(sHost.asCommands, (Commands{"dictiona stringref=water", "Nonehigh"}));
}

// Lines of words, signs and blanks, double-clicked at every character: a look-up goes out wherever
// a letter or a digit is shown, and never for a word without one.
TEST_F(HostCommands, LookUpOnlyWordsWithALetterOrADigit) {
    const char* const apszTokens[] = {"tide", "e\xE9t\xE9", "42",   "--", "...", "(",
                                      "*",    "\xB7",       "\xA7", "'",  "\"",  "!?"};
    const auto HasLetterOrDigit = [](std::string_view sText) {
        return std::ranges::any_of(
            sText, [](char c) { return Platform::IsLetterAnsi(c) || Platform::IsDigit(c); });
    };
    const std::string sPrefix = "dictiona stringref=";
    // The seed is fixed, so a failing line comes up again in every run.
    std::mt19937 sRandom(29);
    for (int nLine = 0; nLine < 60; ++nLine) {
        std::string sMarkup;
        while (sMarkup.size() < 30)
            sMarkup += std::string(apszTokens[sRandom() % std::size(apszTokens)]) + " ";
        const Article psArticle = Show(sMarkup);

        for (const ViewportRecord::Text& sRun : psArticle->PaintView().asTexts) {
            // Takes all characters of a run to be equally wide, so that a click can be aimed at
            // the middle of each: with a width of 8, character 2 is clicked at 2 * 8 + 4 = 20 from
            // the start of the run.
            const auto nWidth = static_cast<int32_t>(sRun.sSize.cx / sRun.sText.size());
            const auto nHalfHeight = static_cast<int32_t>(sRun.sSize.cy / 2);
            for (size_t nAt = 0; nAt < sRun.sText.size(); ++nAt) {
                // Without this the count below would include the commands of earlier clicks.
                sHost.asCommands.clear();
                psArticle->OnWordDoubleClick(
                    sRun.sAt +
                    _POINT{static_cast<int32_t>(nAt) * nWidth + nWidth / 2, nHalfHeight});
                const char c = sRun.sText[nAt];
                const std::string sWhere =
                    sMarkup + " at " + std::to_string(nAt) + " of " + sRun.sText;
                // A letter or digit must give exactly one command. A sign may give one or none,
                // and the loop below checks that whatever was sent contains a letter or digit.
                EXPECT_TRUE(!HasLetterOrDigit({&c, 1}) || sHost.asCommands.size() == 1) << sWhere;
                for (const std::string& sLookUp : sHost.asCommands)
                    EXPECT_TRUE(sLookUp.starts_with(sPrefix) &&
                                HasLetterOrDigit(sLookUp.substr(sPrefix.size())))
                        << sWhere << ": " << sLookUp;
            }
        }
    }
}

// Which characters are replaced depends on what encloses the value. Between angle brackets, both
// brackets and the line break become blanks and the quote stays; between quotes, the quote becomes
// an apostrophe and the brackets stay.
TEST_F(HostCommands, TextCannotCloseItsValue) {
    ZProf().Set("TolmFind", "search", "<find");
    const std::string sText = "a\"><!b\n\xE9";
    EXPECT_EQ(CommandStrings::Search(sText), "<find selectedtext=<a\"  !b \xE9> >");
    // The selected text is cut at 100 characters, so the last of the 101 is dropped.
    EXPECT_EQ(CommandStrings::Search(std::string(101, 'x')),
              "<find selectedtext=<" + std::string(100, 'x') + "> >");
    EXPECT_EQ(CommandStrings::LookUp("><\t"), "dictiona stringref=   ");
    EXPECT_EQ(CommandStrings::RelatedItems(-1, sText, false),
              "related_items uid=-1 title=\"a'><!b \xE9\"");
    // The quiet form puts the whole command in angle brackets, so here the title loses its
    // brackets as well as its quote.
    EXPECT_EQ(CommandStrings::RelatedItems(1, sText, true),
              "<!quiet><related_items uid=1 title=\"a'  !b \xE9\">");
}

using Mouse = ArticleFixture;

TEST_F(Mouse, AClickEndsTheSelectionAndFollowsALinkEvenIntoAnotherArticle) {
    const Article psArticle = Show("high <A HREF=tides>low</A> water");
    Select(*psArticle, "high", "water");
    psArticle->OnClick(PointAt(*psArticle, "water"));
    EXPECT_FALSE(psArticle->HasTextSelection());

    const std::string sNext = sDatabase.AddArticle(8, "next");
    // The host answers the link by navigating the same article while OnClick is still running, so
    // the click must survive the replacement of the content it started from.
    sHost.sOnCommand = [&](const std::string&) { psArticle->Navigate(ZCmdLine(sNext)); };
    psArticle->OnClick(PointAt(*psArticle, "low"));
    EXPECT_EQ(sHost.asCommands, Commands{"article url=tides"});
    EXPECT_EQ(GetTopLine(*psArticle), "next");
}

// A link without a group sends its own command when clicked. The two links added with "MAP" share
// the entry "Maps", and a click on that hands their titles to the viewport as one menu and sends
// no command.
TEST_F(Mouse, InjectedLinksAreFollowedAndTheirGroupsGoToTheHost) {
    sDatabase.AddLink(UID, "here", "Moon", "article uid=8");
    sDatabase.AddLink(UID, "here", "North", "map uid=1", "MAP");
    sDatabase.AddLink(UID, "here", "South", "map uid=2", "MAP");
    const Article psArticle = Show("one<BR><A NAME=here></A>two");
    psArticle->Resize({VIEW.cx, 480});

    psArticle->OnClick(PointAt(*psArticle, "Moon"));
    psArticle->OnClick(PointAt(*psArticle, "Maps"));
    EXPECT_EQ(sHost.asCommands, Commands{"article uid=8"});
    EXPECT_EQ(psArticle->GetSurface().sRecord.asGroupMenus,
              (std::vector<Commands>{{"North", "South"}}));

    // The injected links belong to the article shown and must not outlast a jump to one that has
    // none.
    psArticle->Navigate(ZCmdLine(sDatabase.AddArticle(8, "no links")));
    EXPECT_EQ(psArticle->GetInjectedLinks(), nullptr);
}

TEST_F(Mouse, TheCursorShowsLinksAndLoading) {
    std::string sMarkup = MakeSections(3, 9);
    // Puts the link at the start of the second line, where the point (4, LINE + 4) falls on it.
    sMarkup.insert(sMarkup.find("w0x1"), "<A HREF=x>link</A> ");
    const Article psArticle = Show(sMarkup);
    const TestViewport& sSurface = psArticle->GetSurface();

    psArticle->UpdateCursorAt(4, LINE + 4);
    EXPECT_EQ(sSurface.eCursor, Viewport::Cursor::LINK);
    EXPECT_TRUE(sSurface.bBusyCursor);

    // The busy cursor depends on loading and not on the place pointed at, so it goes only once all
    // sections are in.
    psArticle->IdleUntilLoaded();
    psArticle->UpdateCursorAt(4, 4);
    EXPECT_EQ(sSurface.eCursor, Viewport::Cursor::NORMAL);
    EXPECT_FALSE(sSurface.bBusyCursor);
}

// Each move to a point below the view extends the selection and may scroll. The four moves scroll
// by 40 in all, and the copied text runs from section 1 into section 2.
TEST_F(Mouse, ADragBelowTheViewScrollsAndSelectsAcrossSections) {
    const Article psArticle = Show(MakeSections(4, 3));
    psArticle->IdleUntilLoaded();
    psArticle->ExtendSelection(PointAt(*psArticle, "w1x1"));
    for (int nMove = 0; nMove < 4; ++nMove)
        psArticle->ExtendSelection({4, 500});

    EXPECT_EQ(psArticle->GetScrollPos().Y, 40);
    EXPECT_TRUE(psArticle->CopySelection(false));
    EXPECT_EQ(psArticle->GetSurface().sClipboard, "w1x1 w1x2 w2x0");
}

} // namespace
