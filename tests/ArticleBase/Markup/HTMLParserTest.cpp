/*
 * Checks how HTMLParser cuts markup into text runs and tags, from memory or from a file read in
 * chunks, and how it seeks, counts, marks query words and dumps its source. Most tests build a
 * parser with OverText or OverFile and turn its items into strings through ReadItems. Joined is
 * used where a chunk's end may split a run, since the split itself is then no difference.
 */
#include "ArticleBase/Markup/HTMLParser.h"

#include "ArticleBase/Style/NamedCharTable.h"
#include "support/TempDir.h"
#include "support/TestProfile.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using Items = std::vector<std::string>;

class HTMLParserTest : public testing::Test {
protected:
    static HTMLParser OverText(std::string_view sMarkup) {
        return {sMarkup, NamedCharTable::GetInstance()};
    }

    HTMLParser OverFile(std::string_view sBytes, int32_t lOffset = 0, int32_t lCount = 0) const {
        return {sFolder.Write("article", sBytes), lOffset, NamedCharTable::GetInstance(), lCount};
    }

    TestProfile sProfile;
    TempDir sFolder;
};

/// A run is its text. A tag is its spelling in braces; one that means nothing, or a comment, is a
/// word in parentheses.
std::string Describe(const TextOrTag& sItem) {
    // Raw text is ruled out first, as psTag is read only for the other items.
    if (sItem.IsRawText())
        return std::string(sItem.sText.GetText());
    if (sItem.psTag->GetKind() == AvTag::COMMENT)
        return "(comment)";
    if (sItem.psTag->GetKind() == AvTag::UNKNOWN)
        return "(null)";
    return '{' + std::string(sItem.sText.GetText()) + '}';
}

// Reading uses the parser up, so it is taken as an rvalue.
Items ReadItems(HTMLParser&& sParser) {
    Items sItems;
    while (const auto sItem = sParser.GetNextItem())
        sItems.push_back(Describe(*sItem));
    return sItems;
}

/// The items as one text, which hides where a run was split.
std::string Joined(HTMLParser&& sParser) {
    std::string sText;
    for (const std::string& sItem : ReadItems(std::move(sParser)))
        sText += sItem;
    return sText;
}

} // namespace

TEST_F(HTMLParserTest, CutsMarkupIntoRunsAndTags) {
    // Tab, CR and LF each become one blank, so a run keeps its length. The first > ends a tag even
    // inside quotes, and "-- >" does not end a comment. A tag or comment still open at the end of
    // the input is dropped, but a lone & stays text. In a script, the end tag also cuts short an
    // open tag or comment.
    const struct {
        const char* pszMarkup;
        Items sExpected;
    } asCases[] = {
        {"", {}},
        {"one<B>two</B>", {"one", "{<B>}", "two", "{</B>}"}},
        {"a\tb\r\nc\xE9", {"a b  c\xE9"}},
        {"a < b > c", {"a ", "{< b >}", " c"}},
        {"<IMG ALT=\"a>b\">", {"{<IMG ALT=\"a>}", "b\">"}},
        {"<><NOPE></NOPE><A>", {"(null)", "(null)", "(null)", "(null)"}},
        {"a<!-- <B> -- > --->b", {"a", "(comment)", "b"}},
        {"a&amp;b&amp c", {"a", "{&amp;}", "b", "{&amp}", " c"}},
        {"a & b&<I>", {"a & b&", "{<I>}"}},
        {"&;&#;&.", {"(null)", "(null)", "(null)", "."}},
        {"a</HTML>b", {"a", "{</HTML>}"}},
        // At the end of the input.
        {"a&amp", {"a", "{&amp}"}},
        {"a&", {"a&"}},
        {"a<B", {"a"}},
        {"a<!-", {"a"}},
        {"a<!-- b --", {"a"}},
        // In a script.
        {"<SCRIPT>a<b</script>c", {"{<SCRIPT>}", "a", "(null)", "{</script>}", "c"}},
        {"<SCRIPT><!-- a</SCRIPT>c", {"{<SCRIPT>}", "(comment)", "{</SCRIPT>}", "c"}},
        {"<SCRIPT><!-- a<b --></SCRIPT>", {"{<SCRIPT>}", "(comment)", "{</SCRIPT>}"}},
        {"<SCRIPT></SCRIPT><!--</SCRIPT>-->", {"{<SCRIPT>}", "{</SCRIPT>}", "(comment)"}},
    };
    for (const auto& sCase : asCases) {
        EXPECT_EQ(ReadItems(OverText(sCase.pszMarkup)), sCase.sExpected) << sCase.pszMarkup;
        EXPECT_EQ(ReadItems(OverFile(sCase.pszMarkup)), sCase.sExpected) << sCase.pszMarkup;
    }
}

TEST_F(HTMLParserTest, GivesTheSameItemsWhereverAChunkEnds) {
    const std::string sMarkup = "a<A NAME=x>b&eacute;&amp c & d<!-- <e> --->f<SCRIPT>g<h</SCRIPT>"
                                "<SCRIPT><!-- i</SCRIPT>j&";
    // The dots fill the first chunk up to its last nInFirstChunk bytes, so its end falls at each
    // place in the markup in turn. The markup must stay shorter than a chunk, or the number of
    // dots would wrap round.
    for (size_t nInFirstChunk = 0; nInFirstChunk <= sMarkup.size(); ++nInFirstChunk) {
        const std::string sSource =
            std::string(HTMLParser::CHUNK_SIZE - nInFirstChunk, '.') + sMarkup;
        // Comparing inside ASSERT_TRUE keeps two texts longer than a chunk out of the failure
        // message.
        ASSERT_TRUE(Joined(OverFile(sSource)) == Joined(OverText(sSource))) << nInFirstChunk;
    }
}

TEST_F(HTMLParserTest, SplitsARunAtTheEndOfAChunk) {
    // The literal pins the chunk size, which the tests that use CHUNK_SIZE would not notice
    // changing.
    const std::string sChunk(35768, 'x');
    EXPECT_EQ(ReadItems(OverFile(sChunk + "yz")), (Items{sChunk, "yz"}));
}

TEST_F(HTMLParserTest, ReadsPastATagOrCommentLongerThanAChunk) {
    const std::string sFilling(5 * HTMLParser::CHUNK_SIZE, 'x');
    EXPECT_EQ(Joined(OverFile("a<" + sFilling + ">b<!--" + sFilling + "-->c")),
              "a(null)b(comment)c");
}

TEST_F(HTMLParserTest, ReadsOnlyItsStretchOfAFile) {
    // A count of 0 reads to the end of the file and gives the whole file's size, 10, not the 3
    // bytes left. A count beyond the end is reported as asked, 99. A negative offset or count, or
    // an offset past the end, reads nothing.
    const struct {
        int32_t lOffset;
        int32_t lCount;
        const char* pszText;
        int32_t lSourceSize;
    } asCases[] = {
        {2, 3, "234", 3}, {7, 0, "789", 10}, {7, 99, "789", 99},
        {-1, 3, "", 0},   {2, -3, "", 0},    {11, 3, "", 0},
    };
    for (const auto& sCase : asCases) {
        SCOPED_TRACE(testing::Message() << sCase.lOffset << ", " << sCase.lCount);
        EXPECT_EQ(OverFile("0123456789", sCase.lOffset, sCase.lCount).GetSourceSize(),
                  sCase.lSourceSize);
        EXPECT_EQ(Joined(OverFile("0123456789", sCase.lOffset, sCase.lCount)), sCase.pszText);
    }
    EXPECT_EQ(Joined({sFolder.GetPath("missing"), 0, NamedCharTable::GetInstance(), 5}), "");
}

TEST_F(HTMLParserTest, WorksOnItsOwnCopyOfAText) {
    std::string sText = "a\nb";
    HTMLParser sParser = OverText(sText);
    sParser.ParseAhead(0);
    // The parser turns the line feed into a blank, which must not show in the caller's string.
    EXPECT_EQ(sText, "a\nb");
    sText[0] = 'z';
    EXPECT_EQ(Joined(std::move(sParser)), "a b");
}

TEST_F(HTMLParserTest, SeeksAnchorsForwardAndThenRound) {
    HTMLParser sParser = OverText("<A NAME=x>a<A NAME=y HREF=z>b<A NAME=x>c<B");
    // The items are x at 0, its text at 1, y at 2, x again at 4 and text at 5. The search includes
    // the item it starts from and goes round to the beginning, so from 5 it finds 0. An empty name
    // leads to the start; a failed search, here through case, leaves the position at 3.
    const struct {
        int32_t nFrom;
        const char* pszName;
        bool bFound;
        int32_t nExpected;
    } asCases[] = {
        {0, "x", true, 0},  {1, "x", true, 4}, {5, "x", true, 0},
        {99, "y", true, 2}, {3, "", true, 0},  {3, "X", false, 3},
    };
    for (const auto& sCase : asCases) {
        sParser.SetNextItemIndex(sCase.nFrom);
        EXPECT_EQ(sParser.SeekToAnchor(sCase.pszName), sCase.bFound) << sCase.pszName;
        EXPECT_EQ(sParser.GetNextItemIndex(), sCase.nExpected) << sCase.nFrom << sCase.pszName;
    }
}

TEST_F(HTMLParserTest, ReadsOnToSeekAndToCount) {
    std::string sMarkup;
    for (const char* pszName : {"one", "two", "three"}) {
        sMarkup += std::string("<A TXRSECT=1 NAME=") + pszName + "><A NAME=inner>";
        for (int nRun = 0; nRun < 20; ++nRun)
            sMarkup += "abc<BR>";
    }
    HTMLParser sParser = OverText(sMarkup);
    // Without look-ahead the later sections are not yet read, so seeking and counting must read on
    // themselves.
    sParser.SetLookAhead(false);
    ASSERT_TRUE(sParser.GetNextItem());

    // Twenty runs of "abc" make 60 characters. Counting also moves the position on to the anchor.
    EXPECT_EQ(sParser.CountTextUpToAnchor("two"), 60U);
    EXPECT_EQ(sParser.GetAnchorNameBefore(sParser.GetNextItemIndex()), "two");
    ASSERT_TRUE(sParser.SeekToAnchor("three"));
    // The nearer anchor, inner, is passed over because it has no TXRSECT.
    EXPECT_EQ(sParser.GetAnchorNameBefore(sParser.GetNextItemIndex() - 1), "two");
    EXPECT_EQ(sParser.GetAnchorNameBefore(-1), "");
    EXPECT_EQ(sParser.CountTextUpToAnchor(""), 60U);
}

TEST_F(HTMLParserTest, MarksTheWordsOfTheQuery) {
    // Case and the query's punctuation do not matter, but whole words must match: "caf" is not
    // found in "caf&eacute;", where the entity carries the word on. A word spread over several
    // items is marked once in each. The last accented literal is split because the hex escape
    // would otherwise take in the following b.
    const struct {
        const char* pszQuery;
        const char* pszMarkup;
        const char* pszExpected; ///< With an asterisk before each marked character.
    } asCases[] = {
        {"moon", "Moon, moons and the MOON", "*Moon, moons and the *MOON"},
        {"sun, (moon)", "sun<B>moon</B>-lit", "*sun<B>*moon</B>-lit"},
        {"\xC9T\xC9", "\xE9t\xE9 &eacute;t&#233;.", "*\xE9t\xE9 *&eacute;*t*&#233;."},
        {"caf", "caf&eacute; caf&amp;", "caf&eacute; *caf&amp;"},
        {"b\xE9"
         "b\xE9",
         "<P><P><P><P><P><P><P><P><P>b&eacute;b&eacute;",
         "<P><P><P><P><P><P><P><P><P>*b*&eacute;*b*&eacute;"},
        {"", "moon", "moon"},
    };
    for (const auto& sCase : asCases) {
        HTMLParser sParser = OverText(sCase.pszMarkup);
        sParser.SetLookAhead(false);
        sParser.SetQuery(sCase.pszQuery);
        std::string sMarked;
        // The flags are read as soon as an item is returned, so a word's first item must already
        // be marked even if the word ends some items later.
        while (const auto sItem = sParser.GetNextItem()) {
            for (size_t nAt = 0; nAt < sItem->sText.GetLength(); ++nAt) {
                if (sItem->sText.GetFlags()[nAt] & TextStat::MARKED_OFFSET)
                    sMarked += '*';
                sMarked += sItem->sText.GetText()[nAt];
            }
        }
        EXPECT_EQ(sMarked, sCase.pszExpected);
    }
}

TEST_F(HTMLParserTest, DumpsItsSourceUnchangedOnceItIsRead) {
    const std::string sSource = "a\r\n\x1A<B";
    const auto Dump = [this](HTMLParser&& sParser, const char* pszName) {
        sParser.DumpSource(sFolder.GetPath(pszName));
        // Before anything is read there is nothing to dump; ParseAhead(0) then reads the source.
        EXPECT_EQ(sFolder.Read(pszName), "");
        sParser.ParseAhead(0);
        sParser.DumpSource(sFolder.GetPath(pszName));
        return sFolder.Read(pszName);
    };
    EXPECT_EQ(Dump(OverText(sSource), "text.htm"), sSource);
    // Offset 2 and count 6 cut off the digits at both ends. The six bytes include CR LF, \x1A and
    // the unfinished tag, and all must come out as they went in.
    EXPECT_EQ(Dump(OverFile("12" + sSource + "34", 2, 6), "file.htm"), sSource);

    std::ostringstream sReport;
    OverText(sSource).ReportStatistics(sReport);
    EXPECT_EQ(sReport.str(), "Source size in bytes: 6\nBytes used: 6\n");
}
