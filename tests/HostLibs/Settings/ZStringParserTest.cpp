/*
 * Tests splitting a text into trimmed tokens. GetCurrent stays on a token and GetNext moves on,
 * and both return a pointer that is null when the tokens are used up and the default is null.
 */
#include "HostLibs/Settings/ZStringParser.h"

#include <gtest/gtest.h>

namespace {

using Tokens = std::vector<std::string>;

TEST(ZStringParser, SplitsAndTrims) {
    // The delimiters are a set of single characters, not one string. With bKeepEmpty the brackets
    // in "Big Face () Other" enclose an empty token, but an empty text still has no tokens.
    const struct {
        const char* pszText;
        const char* pszDelimiters;
        bool bKeepEmpty;
        Tokens sExpected;
    } asCases[] = {
        {"255, 128, 0", ", ", false, {"255", "128", "0"}},
        {"Wallpaper=", "=", true, {"Wallpaper", ""}},
        {"[Option]", "=", true, {"[Option]"}},
        {"32-255 = Big Face () Other", "=()", true, {"32-255", "Big Face", "", "Other"}},
        {"/path", "/", true, {"", "path"}},
        {" , ", ",", false, {}},
        {"", ",", true, {}},
    };
    for (const auto& sCase : asCases) {
        ZStringParser sParser(sCase.pszText, sCase.pszDelimiters, sCase.bKeepEmpty);
        Tokens sTokens;
        while (const std::string* psToken = sParser.GetNext(nullptr))
            sTokens.push_back(*psToken);
        EXPECT_EQ(sTokens, sCase.sExpected) << sCase.pszText;
    }
}

TEST(ZStringParser, StaysOnItsTokenAndGivesTheDefaultAfterTheLast) {
    ZStringParser sParser("a|b", "|");
    EXPECT_EQ(*sParser.GetCurrent(nullptr), "a");
    EXPECT_EQ(*sParser.GetCurrent(nullptr), "a");
    // GetCurrent has already loaded a, so the next token is b; without it GetNext would begin with
    // a, as it does after CommonInitialize.
    EXPECT_EQ(*sParser.GetNext("0"), "b");
    EXPECT_EQ(*sParser.GetNext("0"), "0");
    EXPECT_EQ(sParser.GetCurrent(nullptr), nullptr);
    sParser.CommonInitialize();
    EXPECT_EQ(*sParser.GetNext(nullptr), "a");
}

TEST(StripString, StripsBothEnds) {
    EXPECT_EQ(StripString("  Big Face ", ' '), "Big Face");
    EXPECT_EQ(StripString("  ", ' '), "");
}

} // namespace
