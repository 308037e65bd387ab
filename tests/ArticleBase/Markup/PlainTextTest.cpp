#include "ArticleBase/Markup/HTMLToANSIConverter.h"
#include "ArticleBase/Markup/HTMLToASCIIConverter.h"
#include "support/TestDatabase.h"
#include "support/TestProfile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

// These use only what a host can use, and also run on Windows against the DLL.

TEST(PlainText, AnsiIsRunningText) {
    const std::pair<const char*, const char*> asCases[] = {
        {"", ""},
        {"  one   \ntwo <B> three</B><P>four", "one two threefour"},
        {"<TITLE>Moon</TITLE> rock", "Moon rock"},
        {"caf&eacute; &#65;&#0;&nosuchname; R&amp", "caf\xE9 A R&"},
    };
    for (const auto& [pszMarkup, pszExpected] : asCases)
        EXPECT_EQ(HTMLToANSIConverter().Convert(pszMarkup), pszExpected);
}

TEST(PlainText, AsciiHasBreaksAndListMarkers) {
    const std::pair<const char*, const char*> asCases[] = {
        {"  one  two", " one two"},
        {"<TITLE>Caf&eacute;</TITLE>caf&eacute;", "cafe"},
        {"<H1>a</H1> b<BR><BR>c</P>", "\r\n\r\na\r\n\r\nb\r\n\r\nc\r\n\r\n"},
        {"<OL START=5><LI>a<BR><LI> b</OL><OL><LI>c", "\r\n\r\n5. a\r\n6. b\r\n\r\n1. c"},
        {"<OL></OL><UL><LI>a</LI><LI TXRTYPE=circle>b</UL><LI>c", "\r\n* a\r\no b\r\nc"},
        {"<OL><UL><LI>a", "\r\n* a"},
    };
    for (const auto& [pszMarkup, pszExpected] : asCases)
        EXPECT_EQ(HTMLToASCIIConverter().Convert(pszMarkup), pszExpected);
}

TEST(PlainText, TakesReadOnlyTextWithOrWithoutALength) {
    static constexpr char acMarkup[] = "a\tb<I>c";
    EXPECT_EQ(HTMLToANSIConverter().Convert(acMarkup, 0), "a bc");
    EXPECT_EQ(HTMLToASCIIConverter().Convert(acMarkup, 3), "a b");
    EXPECT_EQ(HTMLToANSIConverter().Convert(nullptr, 5), "");
}

TEST(PlainText, FetchesAnArticleFromTheDatabase) {
    const TestProfile sProfile;
    TestDatabase sDatabase;
    sDatabase.AddArticle(6, "before");
    const std::string sCommand = sDatabase.AddArticle(7, "Cr&egrave;me  de<P>la cr&egrave;me");
    sDatabase.AddArticle(8, "after");

    EXPECT_EQ(HTMLToASCIIConverter().GetAndConvert(sCommand), "Creme de\r\n\r\nla creme");
    EXPECT_EQ(HTMLToANSIConverter().GetAndConvert(sCommand, 1000), "Cr\xE8me dela cr\xE8me");
    EXPECT_EQ(HTMLToANSIConverter().GetAndConvert(sCommand, 4), "Cr\xE8me de");
    EXPECT_EQ(HTMLToANSIConverter().GetAndConvert(sCommand, 0), "");
    for (const char* pszCommand :
         {"article", "article uid=0", "article uid=9", "article uid=7 tag=other"})
        EXPECT_EQ(HTMLToASCIIConverter().GetAndConvert(pszCommand), "") << pszCommand;
}

namespace {

std::string AsAscii(const std::string& sMarkup) {
    return HTMLToASCIIConverter().Convert(sMarkup);
}

/// The words of a text in their order: its runs of letters and digits that begin with "w".
/// Markers and spelled characters are none, so a word glued to another shows as a third.
std::vector<std::string> WordsOf(const std::string& sText) {
    std::vector<std::string> asWords;
    std::string sWord;
    for (const char c : sText + ' ') {
        if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
            sWord += c;
            continue;
        }
        if (sWord.starts_with('w'))
            asWords.push_back(sWord);
        sWord.clear();
    }
    return asWords;
}

std::string Spelled(const std::string& sText) {
    std::string sShown;
    for (const char c : sText)
        sShown += c == '\r'   ? std::string("\\r")
                  : c == '\n' ? std::string("\\n")
                              : std::string(1, c);
    return sShown;
}

} // namespace

// Each open list keeps its own kind and count, its edges part the words round them as a break
// does, and an end closes only a list of its own kind.
TEST(PlainText, AsciiNestsListsAndKeepsWordsApart) {
    const std::pair<const char*, const char*> asCases[] = {
        {"<UL><LI>aa</UL>zz", "\r\n* aa\r\nzz"},
        {"<OL><LI>aa</OL>&eacute;t&eacute;", "\r\n\r\n1. aa\r\nete"},
        {"aa<UL>bb</UL>", "aa\r\nbb"},
        {"<UL><LI>aa</UL><B>bb", "\r\n* aa\r\nbb"},
        {"<UL><LI>aa</UL><TITLE>t</TITLE>bb", "\r\n* aa\r\nbb"},
        {"<UL><LI>aa</UL><LI>bb", "\r\n* aa\r\nbb"},
        {"<LI>aa<LI>bb<P><LI>cc", "aa\r\nbb\r\n\r\ncc"},
        {"<OL><LI>a<OL><LI>b</OL><LI>c</OL>", "\r\n\r\n1. a\r\n\r\n1. b\r\n\r\n2. c"},
        {"<OL><LI>a<UL><LI>b<LI>c</UL><LI>d</OL>", "\r\n\r\n1. a\r\n* b\r\n* c\r\n\r\n2. d"},
        {"<UL><LI>a<OL START=3><LI>b</OL><LI>c</UL>", "\r\n* a\r\n\r\n3. b\r\n* c"},
        {"<OL START=98><LI>a<LI>b</OL>", "\r\n\r\n98. a\r\n\r\n99. b"},
        {"<OL START=0><LI>a</OL>", "\r\n\r\n0. a"},
        {"<OL START=-2><LI>a</OL>", "\r\n\r\n-2. a"},
        {"<OL START=2147483647><LI>a<LI>b</OL>", "\r\n\r\n2147483647. a\r\n\r\n2147483648. b"},
        {"<UL><LI>a</OL><LI>b</UL>", "\r\n* a\r\n* b"},
        {"<OL><LI>a<UL><LI>b</UL></UL><LI>c</OL>", "\r\n\r\n1. a\r\n* b\r\n\r\n2. c"},
        {"<OL><LI>a<UL><LI>b</OL><LI>c</UL><LI>d", "\r\n\r\n1. a\r\n* b\r\n* c\r\nd"},
        {"<UL><LI>a</UL> b<P>c", "\r\n* a b\r\n\r\nc"},
        {"<TABLE><TR><TD>aa<TD>bb<TR><TD>cc</TABLE>dd", "aa\r\nbb\r\ncc\r\ndd"},
        {"aa<HR>bb<BLOCKQUOTE>cc</BLOCKQUOTE>dd<CENTER>ee</CENTER>ff",
         "aa\r\nbb\r\ncc\r\ndd\r\nee\r\nff"},
        {"<TABLE><TR><TD>aa <TD> bb</TABLE>", "aa bb"},
    };
    for (const auto& [pszMarkup, pszExpected] : asCases)
        EXPECT_EQ(Spelled(AsAscii(pszMarkup)), Spelled(pszExpected)) << pszMarkup;
}

namespace {

class MarkupGenerator {
public:
    explicit MarkupGenerator(uint32_t nSeed) : sRandom(nSeed) {}

    [[nodiscard]] int32_t Below(int32_t nLimit) {
        return std::uniform_int_distribution<int32_t>(0, nLimit - 1)(sRandom);
    }
    [[nodiscard]] bool OneIn(int32_t nChances) { return Below(nChances) == 0; }
    template <class T, size_t N>
    [[nodiscard]] const T& OneOf(const T (&aChoices)[N]) {
        return aChoices[Below(static_cast<int32_t>(N))];
    }

    [[nodiscard]] std::string Blanks() {
        static constexpr const char* apszBlanks[] = {" ", "  ", " \n ", "\t"};
        return OneOf(apszBlanks);
    }

    /// Absent, or from 0 to the largest that the markup can give.
    [[nodiscard]] std::optional<int32_t> StartNumber() {
        switch (Below(5)) {
        case 0:
            return std::nullopt;
        case 1:
            return OneIn(2) ? 0 : INT32_MAX;
        case 2:
            return Below(100);
        default:
            return std::uniform_int_distribution<int32_t>(0, INT32_MAX)(sRandom);
        }
    }

private:
    std::mt19937 sRandom;
};

/// Lists of both kinds nested to any depth, with stray and crossed ends, items outside any list,
/// and words right against the tags. Each word is w and its number, so none is a marker.
class NestedLists {
public:
    explicit NestedLists(uint32_t nSeed) : sRandom(nSeed) {
        const int32_t nSteps = 1 + sRandom.Below(40);
        for (int32_t nStep = 0; nStep < nSteps; ++nStep) {
            switch (sRandom.Below(9)) {
            case 0:
            case 1:
                AddStart();
                break;
            case 2:
            case 3:
                AddEnd();
                break;
            case 4:
            case 5:
            case 6:
                AddItem();
                break;
            case 7:
                AddWord(bAfterBreak && sRandom.OneIn(2));
                break;
            default:
                AddOther();
                break;
            }
        }
    }

    std::string sMarkup;
    std::vector<std::string> asWords;
    /// The word that begins each item inside a list, with the marker that it must follow.
    std::vector<std::pair<std::string, std::string>> asMarkers;

private:
    struct Open {
        bool bOrdered;
        int64_t nNext;
    };

    void AddWord(bool bBare) {
        const std::string sWord = 'w' + std::to_string(asWords.size());
        asWords.push_back(sWord);
        sMarkup += bBare ? sWord : sRandom.Blanks() + sWord + sRandom.Blanks();
        bAfterBreak = false;
    }

    void AddStart() {
        if (sRandom.OneIn(2)) {
            const std::optional<int32_t> nStart = sRandom.StartNumber();
            sMarkup += nStart ? "<OL START=" + std::to_string(*nStart) + '>' : "<OL>";
            asOpen.push_back({true, nStart.value_or(1)});
        } else {
            static constexpr const char* apszStarts[] = {"<UL>", "<DIR>", "<MENU>",
                                                         "<UL TYPE=circle>"};
            sMarkup += sRandom.OneOf(apszStarts);
            asOpen.push_back({false, 0});
        }
        bAfterBreak = true;
    }

    /// Of either kind, whether or not one of that kind is innermost, or open at all.
    void AddEnd() {
        const bool bOrdered = sRandom.OneIn(2);
        static constexpr const char* apszUnordered[] = {"</UL>", "</MENU>"};
        sMarkup += bOrdered ? "</OL>" : sRandom.OneOf(apszUnordered);
        const auto itList = std::find_if(asOpen.rbegin(), asOpen.rend(), [&](const Open& sOpen) {
            return sOpen.bOrdered == bOrdered;
        });
        if (itList != asOpen.rend())
            asOpen.erase(std::next(itList).base());
        bAfterBreak = true;
    }

    void AddItem() {
        sMarkup += sRandom.OneIn(3) ? "<LI TXRTYPE=square>" : "<LI>";
        if (!asOpen.empty()) {
            Open& sList = asOpen.back();
            asMarkers.emplace_back('w' + std::to_string(asWords.size()),
                                   sList.bOrdered ? std::to_string(sList.nNext++) + '.' : "*");
        }
        AddWord(true);
        if (sRandom.OneIn(3))
            sMarkup += "</LI>";
    }

    /// Bold parts no words, so a word right after it stays joined to the one before. Tables, rules,
    /// quotes and centred blocks part them, as breaks do.
    void AddOther() {
        static constexpr std::pair<const char*, bool> asOthers[] = {
            {"<P>", true},      {"<BR>", true},         {"<H2>", true},
            {"<B>", false},     {"</B>", false},        {"<TABLE><TR><TD>", true},
            {"<TD>", true},     {"<TR><TD>", true},     {"</TABLE>", true},
            {"<HR>", true},     {"<BLOCKQUOTE>", true}, {"</BLOCKQUOTE>", true},
            {"<CENTER>", true}, {"</CENTER>", true}};
        const auto& [pszTag, bBreaks] = sRandom.OneOf(asOthers);
        sMarkup += pszTag;
        bAfterBreak = bAfterBreak || bBreaks;
    }

    MarkupGenerator sRandom;
    std::vector<Open> asOpen;
    /// Whether a word may follow without a blank: where the markup's own layout parts it from the
    /// one before.
    bool bAfterBreak = true;
};

/// Where the text lacks one of the words or the markers that it must show.
std::string FaultOf(const NestedLists& sCase, const std::string& sText) {
    if (WordsOf(sText) != sCase.asWords)
        return "words glued or lost";
    for (const auto& [sWord, sMarker] : sCase.asMarkers) {
        std::string sExpected = '\n' + sMarker;
        sExpected += ' ';
        sExpected += sWord;
        const size_t nAt = sText.find(sExpected);
        const size_t nEnd = nAt + sExpected.size();
        if (nAt == std::string::npos || (nEnd < sText.size() && std::isdigit(sText[nEnd]) != 0))
            return "no " + Spelled(sExpected);
    }
    return {};
}

} // namespace

// The words of the markup all come out whole and in their order, and each item of a list has its
// own list's marker and number, however the lists nest or end.
TEST(PlainText, AsciiKeepsEveryWordOfNestedListsApart) {
    int32_t nFaulty = 0;
    std::string sFirst;
    for (uint32_t nSeed = 0; nSeed < 2000; ++nSeed) {
        const NestedLists sCase(nSeed);
        const std::string sText = AsAscii(sCase.sMarkup);
        const std::string sFault = FaultOf(sCase, sText);
        if (sFault.empty())
            continue;
        if (nFaulty++ == 0)
            sFirst = sFault + " in " + sCase.sMarkup + "\ngives " + Spelled(sText);
    }
    EXPECT_EQ(nFaulty, 0) << sFirst;
}

namespace {

/// Lists that open no other and end where they should, between words, breaks, bold, named
/// characters and titles, with the text that the flat rules give: one flag for numbering and one
/// for bullets, a counter from 1, and nothing at a list's edges. Stored texts hold that text, so
/// wherever its words stay apart it must not change by a byte.
class FlatLists {
public:
    explicit FlatLists(uint32_t nSeed) : sRandom(nSeed) {
        const int32_t nParts = 1 + sRandom.Below(12);
        for (int32_t nPart = 0; nPart < nParts; ++nPart) {
            if (sRandom.OneIn(3))
                AddList();
            else if (sRandom.OneIn(2))
                AddWords();
            else
                AddBreakOrLook();
        }
    }

    std::string sMarkup;
    std::string sText;
    /// As the text must show them, whole and apart.
    std::vector<std::string> asWords;

private:
    void AddList() {
        const bool bOrdered = sRandom.OneIn(2);
        static constexpr const char* apszUnordered[] = {"UL", "DIR", "MENU"};
        const std::string sName = bOrdered ? "OL" : sRandom.OneOf(apszUnordered);
        sMarkup += '<' + sName + (bOrdered && sRandom.OneIn(3) ? " START=1>" : ">");
        (bOrdered ? bNumbering : bBullets) = true;
        nCounter = 0;
        const int32_t nItems = sRandom.Below(4);
        for (int32_t nItem = 0; nItem < nItems; ++nItem)
            AddItem();
        sMarkup += "</" + sName + '>';
        (bOrdered ? bNumbering : bBullets) = false;
    }

    void AddItem() {
        static constexpr std::pair<const char*, const char*> asItems[] = {
            {"<LI>", "*"}, {"<LI TXRTYPE=circle>", "o"}, {"<LI TXRTYPE=square>", "*"}};
        const auto& [pszItem, pszBullet] = sRandom.OneOf(asItems);
        sMarkup += pszItem;
        if (!sText.ends_with('\n'))
            sText += bNumbering ? "\r\n\r\n" : "\r\n";
        sText += bNumbering ? std::to_string(++nCounter) + '.' : pszBullet;
        sText += ' ';
        AddWords();
        if (sRandom.OneIn(3))
            AddBreakOrLook();
        if (sRandom.OneIn(3))
            sMarkup += "</LI>";
    }

    void AddWords() {
        const int32_t nWords = 1 + sRandom.Below(3);
        for (int32_t nWord = 0; nWord < nWords; ++nWord) {
            const std::string sWord = 'w' + std::to_string(asWords.size());
            AddRun((sRandom.OneIn(2) ? "" : sRandom.Blanks()) + sWord);
            if (sRandom.OneIn(4)) {
                sMarkup += "&eacute;";
                sText += 'e';
                asWords.push_back(sWord + 'e');
            } else {
                asWords.push_back(sWord);
            }
            if (nWord + 1 < nWords || sRandom.OneIn(2))
                AddRun(sRandom.Blanks());
        }
    }

    void AddRun(const std::string& sRun) {
        sMarkup += sRun;
        bool bAfterBlank =
            !sText.empty() && (sText.back() == ' ' || sText.back() == '\r' || sText.back() == '\n');
        for (char c : sRun) {
            c = c == '\n' || c == '\t' ? ' ' : c;
            if (c != ' ' || !bAfterBlank)
                sText += c;
            bAfterBlank = c == ' ';
        }
    }

    void AddBreakOrLook() {
        static constexpr std::pair<const char*, const char*> asParts[] = {
            {"<P>", "\r\n\r\n"},
            {"<BR>", "\r\n"},
            {"<H3>", "\r\n\r\n"},
            {"</H3>", "\r\n\r\n"},
            {"<TITLE>w title</TITLE>", ""},
            {"<B>", ""},
            {"</I>", ""},
            {"<TABLE><TR><TD>", ""},
            {"<HR>", ""},
            {"</BLOCKQUOTE>", ""},
            {"<CENTER>", ""},
        };
        const auto& [pszMarkup, pszText] = sRandom.OneOf(asParts);
        sMarkup += pszMarkup;
        sText += pszText;
    }

    MarkupGenerator sRandom;
    bool bNumbering = false;
    bool bBullets = false;
    int32_t nCounter = 0;
};

} // namespace

TEST(PlainText, AsciiKeepsTheTextOfFlatListsWhereWordsStayApart) {
    int32_t nCompared = 0;
    for (uint32_t nSeed = 0; nSeed < 3000; ++nSeed) {
        const FlatLists sCase(nSeed);
        if (WordsOf(sCase.sText) != sCase.asWords)
            continue;
        ++nCompared;
        ASSERT_EQ(Spelled(AsAscii(sCase.sMarkup)), Spelled(sCase.sText)) << sCase.sMarkup;
    }
    EXPECT_GT(nCompared, 1500);
}
