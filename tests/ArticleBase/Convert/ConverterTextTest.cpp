/*
 * Feeds short pieces of markup to an HTMLConverter and compares the items it gives, written out as
 * one line of text, with an expected line. Items come from GetNext one at a time or, through
 * DrainWithLongStrings, from GetLongString first and GetNext where that gives nothing. Both calls
 * move the same converter forward, so a test that needs another pass builds a fresh one. Later
 * tests look at the collected text, search hits, highlights, list markers and a parser that two
 * converters share.
 */
#include "ConverterTest.h"

namespace {

class ConverterText : public ConverterTest {
protected:
    /// Pulls as the cell builder does: a long string whenever there is one.
    std::string DrainWithLongStrings(HTMLConverter& sConverter, uint32_t nColumns) {
        std::string sAll;
        for (;;) {
            // The limit is a width in pixels, hence the multiplication by the character width.
            ConvertedItem sItem{sConverter.GetLongString(nColumns * TestViewport::CHARACTER_WIDTH),
                                nullptr};
            // Noted before GetNext may replace sItem, since it decides whether the piece is
            // written in quotes.
            const bool bLong = sItem.psItem != nullptr;
            if (!bLong && !(sItem = sConverter.GetNext()))
                return sAll;
            sAll +=
                (sAll.empty() ? "" : "|") + (bLong ? '"' + Describe(sItem) + '"' : Describe(sItem));
        }
    }
};

} // namespace

TEST_F(ConverterText, CutsWordsBlanksAndPunctuation) {
    // A run of blanks gives one "_", and punctuation stands in parentheses, so "(),)" means the
    // two characters "),". A tag or even a comment ends a word, which keeps c and d apart.
    ExpectConversions({
        {"", ""},
        {"ab \t\r\n cd", "ab|_|cd"},
        {"(a), 3.14...", "(()|a|(),)|_|3.14|(...)"},
        {"well-known", "well|(-)~|known"},
        {"a<B>b</B>c<!-- -->d", "a|b{b}|c|d"},
    });
}

TEST_F(ConverterText, KeepsNamedCharactersInTheirWords) {
    // An accented letter stays in its part, while &alpha; opens a new part of the same word, shown
    // by "+". An unknown name and &#0; vanish without cutting the word, and a coded blank counts
    // as punctuation.
    ExpectConversions({
        {"caf&eacute;s", "caf\xE9s"},
        {"x&alpha;y z", "x+a+y|_|z"},
        {"a&amp;b&#45;", "a|(&)|b|(-)"},
        {"a&#32;b&#9;c", "a|( )|b|( )|c"},
        {"a&nosuchname;b&#0;c", "abc"},
        {"&Eacute", "\xC9"},
    });
}

TEST_F(ConverterText, LosesNoPartOfAWordOfManyFonts) {
    std::string sMarkup;
    std::string sExpected;
    for (int nPair = 0; nPair < 40; ++nPair) {
        sMarkup += "x&beta;";
        sExpected += "+x+b";
    }
    EXPECT_EQ(Convert(sMarkup), sExpected.substr(1));
}

TEST_F(ConverterText, JoinsAWordThatAChunkEndsIn) {
    // Leaves room for just "joi" in the first chunk, so that "ned" has to come from the next one.
    const std::string sPath =
        sProfile.Write("article", std::string(HTMLParser::CHUNK_SIZE - 3, ' ') + "joined up");
    HTMLConverter sConverter(
        *this, std::make_shared<HTMLParser>(sPath, 0, *sSheet.GetNamedCharTable(), 0));
    EXPECT_EQ(Drain(sConverter), "_|joined|_|up");
}

TEST_F(ConverterText, CutsLongStringsOfWholeWords) {
    // In the first case " one two " fills its nine columns exactly, and "four", with no blank
    // behind it, comes through GetNext. So does a word wider than the limit, and at one column
    // even the blanks do.
    const struct {
        const char* pszMarkup;
        uint32_t nColumns;
        const char* pszExpected;
    } asCases[] = {
        {"a one two three four", 9, "a|\" one two \"|\"three \"|four"},
        {"a, one   two. x", 20, "a|\", one two. \"|x"},
        {"a toolongforit b c", 5, "a|\" \"|toolongforit|\" b \"|c"},
        {"a b c", 1, "a|_|b|_|c"},
        {"<A HREF=x>a b c", 9, "a{u>x}|\" b {u>x}\"|c{u>x}"},
    };
    for (const auto& sCase : asCases) {
        HTMLConverter sConverter(*this, sCase.pszMarkup);
        EXPECT_EQ(DrainWithLongStrings(sConverter, sCase.nColumns), sCase.pszExpected);
    }
}

TEST_F(ConverterText, GivesLongStringsTheFlagsOfTheirCharacters) {
    for (const char* pszMarkup : {"a bc d e", "a  bc   d e"}) {
        HTMLConverter sConverter(*this, pszMarkup);
        ASSERT_TRUE(sConverter.GetNext());
        const ArtPtr<LongStringItem> psItem = sConverter.GetLongString(500);
        ASSERT_TRUE(psItem);
        // The long string is " bc d ": b starts a word (2), c ends one (4), and d does both (6).
        // The length is given because the flags contain zero bytes.
        EXPECT_EQ(psItem->GetFlags(), std::string_view("\0\2\4\0\6\0", 6)) << pszMarkup;
    }
}

TEST_F(ConverterText, AppendsTheSameTextAtEveryWidth) {
    const char* pszMarkup = "<TITLE>T</TITLE>one,  two-fold   (three) <B> caf&eacute; </B>"
                            "<SCRIPT>x <I>y</SCRIPT><TABLE>z<TR><TD>c</TABLE>end  ";
    for (uint32_t nColumns = 0; nColumns < 30; ++nColumns) {
        HTMLConverter sConverter(*this, pszMarkup, 1);
        DrainWithLongStrings(sConverter, nColumns);
        // The two blanks after "(three)" lie on either side of <B>, and blanks are not merged
        // across that tag.
        EXPECT_EQ(GetText(sConverter), "Tone, two-fold (three)  caf\xE9 x yzcend ") << nColumns;
    }
}

TEST_F(ConverterText, LeavesSearchHitsOutOfLongStrings) {
    HTMLConverter sConverter(*this, "a b Moon c d<B>&agrave;</B>x");
    sConverter.SetParserStrings("", "moon \xE0");
    // Matching ignores case. The blanks and b in front of the hit come singly, and long strings
    // resume behind it.
    EXPECT_EQ(DrainWithLongStrings(sConverter, 40), "a|_|b|_|Moon{h}|\" c \"|d|\xE0{bh}|x");
}

TEST_F(ConverterText, StampsItsOwnCopyOfTheHighlights) {
    HTMLConverter sConverter(*this, "a b c d&alpha; e f g");
    sConverter.SetUserHiliteList(HiliteRangeList{{2, 4, 1}, {6, 6, 3}});
    // Range 2 to 4 includes both ends: b, the blank and c. The second range holds only d at offset
    // 6, yet its highlight also covers the alpha joined to d.
    EXPECT_EQ(DrainWithLongStrings(sConverter, 40),
              "a|_|b{*1}|_{*1}|c{*1}|\" \"|d{*3}+a{*3}|\" e f \"|g");
}

TEST_F(ConverterText, GrowsAFullBufferForListMarkers) {
    HTMLConverter sConverter(*this, "<I>a", 1);
    ASSERT_TRUE(sConverter.GetNext());
    EXPECT_EQ(Describe({sConverter.MakeTextBullet("1000."), nullptr}), "1000.{i}");
    EXPECT_EQ(Describe({sConverter.MakeBullet(ArtGlobal::LIST_CIRCLE), nullptr}), "o{i}");
    EXPECT_EQ(Describe({sConverter.MakeBullet(ArtGlobal::LIST_SQUARE), nullptr}), "\x95{i}");
    EXPECT_EQ(GetText(sConverter), "a1000.o\x95");
}

TEST_F(ConverterText, SharesAParserSectionBySection) {
    const auto psParser =
        MakeParser("a b<TABLE><TR><TD><A NAME=two>t</TABLE><A NAME=two>c d</HTML>e");
    HTMLConverter sFirst(*this, psParser);
    sFirst.SetStopAnchor("two");
    EXPECT_EQ(Describe(sFirst.GetNext()), "a");

    psParser->SetNextItemIndex(5);
    ASSERT_TRUE(psParser->SeekToAnchor("two"));
    const int32_t nSecondSection = psParser->GetNextItemIndex();
    HTMLConverter sSecond(*this, psParser);
    EXPECT_EQ(Describe(sSecond.GetNext()), "[label two]");

    // The parser now stands in the second section, so the first converter has to return to its own
    // place. The anchor inside the table does not stop it, but the one behind the table does.
    EXPECT_EQ(Drain(sFirst), "_|b|[table t]");
    EXPECT_EQ(psParser->GetNextItemIndex(), nSecondSection);
    EXPECT_EQ(sFirst.GetSourceSize(), 0U);
    EXPECT_EQ(Drain(sSecond), "c|_|d");
    // The whole markup has 62 characters, including the "e" behind </HTML> that gives no item.
    EXPECT_EQ(sSecond.GetSourceSize(), 62U);
}
