#include "ArticleBase/Markup/HTMLToANSIConverter.h"
#include "ArticleBase/Markup/HTMLToASCIIConverter.h"
#include "support/TestDatabase.h"
#include "support/TestProfile.h"

#include <gtest/gtest.h>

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
        {"<OL START=5><LI>a<BR><LI> b</OL><OL><LI>c", "\r\n\r\n1. a\r\n2. b\r\n\r\n1. c"},
        {"<OL></OL><UL><LI>a</LI><LI TXRTYPE=circle>b</UL><LI>c", "\r\n* a\r\no bc"},
        {"<OL><UL><LI>a", "\r\n\r\n1. a"},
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
