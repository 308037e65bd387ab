/*
 * Checks how a line of text is cut into drawn pieces, where they stand and when they are painted
 * again. LaidOutMarkup lays out a snippet, and the tests read text, positions and frames from the
 * record of what was drawn. Neighbouring words of one look are drawn as one piece; a change of
 * font, link, selection or highlight starts a new one.
 */
#include "ArticleBase/Layout/TextLine.h"
#include "support/BmpWriter.h"
#include "support/LaidOutMarkup.h"
#include "support/TestProfile.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class RepaintRecorder final : public ItemHolder {
public:
    void InvalidateItem(DisplayableItem& /*sItem*/, const RECTANGLE& sRect) override {
        asRects.push_back(sRect);
    }

    std::vector<RECTANGLE> asRects;
};

} // namespace

TEST(TextLine, JoinsRunsOfOneLookOnOneBaseline) {
    const struct {
        const char* pszMarkup;
        // The first piece has 7 characters of 8 pixels, so the next starts at 56. Beside the
        // picture 40 high, text stands (40 - 16) / 2 = 12 lower.
        Lines sExpected;
    } asCases[] = {
        {"a, b-c <B>d e</B> f", {"0,0 a, b-c ", "56,0 d e", "80,0  f"}},
        {"a<A HREF=x>b</A><A HREF=y>c</A>", {"0,0 a", "8,0 b", "16,0 c"}},
        {"a<FONT SIZE=7>b</FONT><BR>c", {"0,12 a", "8,0 b", "0,32 c"}},
        {"a<IMG SRC=none WIDTH=10 HEIGHT=40>b<BR>c", {"0,12 a", "18,12 b", "0,40 c"}},
    };
    for (const auto& sCase : asCases)
        EXPECT_EQ(LaidOutMarkup(sCase.pszMarkup).PaintTexts(), sCase.sExpected) << sCase.pszMarkup;
}

TEST(TextLine, AnUnknownFontDoesNotBlowUpTheLine) {
    LaidOutMarkup sPage;
    // Must be set before LayOut, which measures the text.
    sPage.sViewport.bFontsKnown = false;
    sPage.LayOut("a<BR>b&alpha;c");

    EXPECT_EQ(sPage.sCell.GetContentHeight(), 2U * TestViewport::LINE_HEIGHT);
}

TEST(TextLine, APictureAsksForItsRepaintOnceLoaded) {
    const TempDir sFolder;
    const std::string sPath = sFolder.Write("moon.bmp", MakeBmp(6, 5));
    LaidOutMarkup sPage("a<BR>bb<IMG SRC=\"" + sPath + "\" WIDTH=6 HEIGHT=5>");
    RepaintRecorder sParent;
    sPage.sCell.SetContainer(&sParent);

    sPage.Paint();
    sPage.sViewport.RunIdleWork();

    // The picture alone, not its line: it follows two characters, so it starts at 16, and lies 5
    // below the line's top at 16.
    EXPECT_EQ(sParent.asRects, std::vector{RECTANGLE({16, 21}, {6, 5})});
}

TEST(TextLine, IsDrawnByWordsOnlyWhileTheyDiffer) {
    LaidOutMarkup sPage("one two");
    const auto apsWords = sPage.sCell.GetLines()[0]->GetWords();
    const auto Paint = [&] {
        std::string sDrawn;
        // Brackets enclose a piece, a star marks it selected, and each step of its highlight adds
        // an exclamation mark.
        for (const auto& sText : sPage.Paint().asTexts) {
            sDrawn += '[' + sText.sText + (sText.bSelected ? "*" : "");
            sDrawn.append(sText.nUserHilite, '!') += ']';
        }
        return sDrawn;
    };

    sPage.sCell.SelectAllWords(true);
    EXPECT_EQ(Paint(), "[one two*]");
    apsWords[0]->Unselect();
    // A second Unselect changes nothing, and the other two words stay selected.
    apsWords[0]->Unselect();
    EXPECT_EQ(Paint(), "[one][ *][two*]");
    sPage.sCell.SelectAllWords(false);
    EXPECT_EQ(Paint(), "[one two]");

    for (const auto& psWord : apsWords)
        psWord->SetUserHilite(1);
    EXPECT_EQ(Paint(), "[one two!]");
    apsWords[2]->SetUserHilite(2);
    EXPECT_EQ(Paint(), "[one!][ !][two!!]");
    for (const auto& psWord : apsWords)
        psWord->ClearUserHilite();
    EXPECT_EQ(Paint(), "[one two]");
}

// The setting is read once in the life of a process, so this test needs one of its own.
TEST(TextLineDeathTest, ShowWordBoundariesFramesEveryWord) {
    // Runs the statement in a newly started process, where the setting has not been read yet. The
    // number of frames comes back as the exit code: 3, as the blank is a word too.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto CountFrames = [] {
        const TestProfile sProfile("[Article]\nShowWordBoundaries=true\n");
        return static_cast<int>(LaidOutMarkup("one two").Paint().asFrames.size());
    };
    EXPECT_EXIT(std::_Exit(CountFrames()), testing::ExitedWithCode(3), "");
}
