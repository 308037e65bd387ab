/*
 * Runs texts through ZCmdLine and compares the entries that come out, in order, with what the
 * grammar calls for. ReadAll is the common path from a text to its name and value pairs. Fixed
 * tables cover single rules, while MakeAwkwardTexts feeds the round trips, where a command built
 * by AddParam or SetValue is read back through a new object.
 */
#include "HostLibs/Files/ZCmdLine.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

Entries ReadAll(const std::string& sText) {
    const ZCmdLine sLine(sText);
    Entries sEntries;
    for (const ZCmdLine::EntryInfo& sEntry : sLine.GetEntries())
        sEntries.emplace_back(sEntry.sName, sEntry.GetValue());
    return sEntries;
}

/// Every text of up to nLongest characters over those that mean something to the grammar.
std::vector<std::string> MakeAwkwardTexts(size_t nLongest) {
    // The list doubles as its own queue: a text shorter than nLongest gets nine longer ones
    // appended, so the first text of full length ends the loop. For nLongest 4 that makes 1 + 9 +
    // 81 + 729 + 6561 = 7381 texts.
    std::vector<std::string> sTexts{""};
    for (size_t nIndex = 0; sTexts[nIndex].size() < nLongest; ++nIndex) {
        for (const char c : std::string_view("a =\"[]<>\n"))
            sTexts.push_back(sTexts[nIndex] + c);
    }
    return sTexts;
}

TEST(ZCmdLine, TakesTheTextApart) {
    // A backslash escapes nothing, and a doubled quote inside quotes stands for one. A quote in
    // the middle of a bare value opens nothing, so url ends at the blank after the 2. Square
    // brackets around a value are dropped, angle brackets kept. Without its closing mark a value
    // runs to the end: a=[[x] b=1 closes just the inner bracket and yields [x] b=1.
    const struct {
        const char* pszText;
        Entries sExpected;
    } asCases[] = {
        {" \t\r\n", {}},
        {"/TD", {{"/TD", ""}}},
        {"TD\r\nnowrap\twidth=5", {{"TD", ""}, {"nowrap", ""}, {"width", "5"}}},
        {"a= b=1", {{"a", ""}, {"b", "1"}}},
        {R"(url=x?y=1&z="2 b)", {{"url", R"(x?y=1&z="2)"}, {"b", ""}}},
        {R"(a="x b=1"c="")", {{"a", "x b=1"}, {"c", ""}}},
        {R"(a="C:\" b="5"" disk")", {{"a", R"(C:\)"}, {"b", R"(5" disk)"}}},
        {R"(I1=[CMD=[go x=1] NAME="a]b"] z)", {{"I1", R"(CMD=[go x=1] NAME="a]b")"}, {"z", ""}}},
        {R"(s=<a <b> 5" c=1> z)", {{"s", R"(<a <b> 5" c=1>)"}, {"z", ""}}},
        {"<!quiet><go uid=1>", {{"<!quiet>", ""}, {"<go uid=1>", ""}}},
        {R"(a="x b=1)", {{"a", "x b=1"}}},
        {"a=[[x] b=1", {{"a", "[x] b=1"}}},
        {"a=\"", {{"a", ""}}},
    };
    for (const auto& sCase : asCases)
        EXPECT_EQ(ReadAll(sCase.pszText), sCase.sExpected) << sCase.pszText;
}

TEST(ZCmdLine, NestsWithoutALimit) {
    // Recursion for each bracket would exhaust the stack at this depth.
    const std::string sDeep = std::string(1'000'000, '[') + std::string(1'000'000, ']');
    EXPECT_EQ(ZCmdLine("a=[" + sDeep + "] b=2").GetValue("b"), "2");
}

TEST(ZCmdLine, MatchesWholeNamesInAnyCaseAndLeavesTheOutputOfAMissAlone) {
    const ZCmdLine sLine("IMG valign=top ALIGN=left align=right q=[file=x]");
    EXPECT_EQ(sLine.GetValue("Align"), "left");

    std::string sName = "kept";
    std::string sValue = "kept";
    int nValue = 7;
    // The name file occurs only inside the brackets of q, which are not searched, and lign is just
    // the tail of align.
    EXPECT_FALSE(sLine.GetValue("file", sValue));
    EXPECT_FALSE(sLine.GetIntValue("lign", nValue));
    EXPECT_FALSE(ZCmdLine().FindFirst(sName, sValue));
    EXPECT_EQ(sName + sValue + std::to_string(nValue), "keptkept7");

    EXPECT_TRUE(sLine.FindFirst(sName, sValue));
    EXPECT_EQ(sName + "=" + sValue, "IMG=");
}

TEST(ZCmdLine, ReadsDecimalNumbersThatSaturate) {
    const std::pair<const char*, long> asCases[] = {
        {"n=010", 10}, {"n=\"-5px\"", -5},           {"n=0x10", 0},
        {"n", 0},      {"n=99999999999", INT32_MAX}, {"n=-99999999999999999999", INT32_MIN},
    };
    for (const auto& [pszText, lExpected] : asCases) {
        // Starts at 1 so that the cases expecting 0 prove that the output was written.
        long lValue = 1;
        EXPECT_TRUE(ZCmdLine(pszText).GetLongValue("n", lValue));
        EXPECT_EQ(lValue, lExpected) << pszText;
    }
}

TEST(ZCmdLine, ReadsBackAnyValueThatWasWritten) {
    for (const std::string& sValue : MakeAwkwardTexts(4)) {
        const Entries sExpected{{"v", sValue}, {"z", "1"}};
        ZCmdLine sLine;
        sLine.AddParam("v", sValue, true);
        sLine.AddParam("z", "1", true);
        ASSERT_EQ(ReadAll(sLine.GetCommand()), sExpected);

        // Brackets within brackets: the value must also survive as part of another value.
        const std::string sInner = "v=" + InBrackets(sValue) + " z=" + InQuotes("1");
        ASSERT_EQ(ReadAll(ZCmdLine("o=[" + sInner + "] y").GetValue("o")), sExpected);
    }
}

TEST(ZCmdLine, ChangesOneEntryOfAnyTextAndNoOther) {
    for (const std::string& sText : MakeAwkwardTexts(5)) {
        Entries sOthers = ReadAll(sText);
        std::erase_if(sOthers, [](const auto& sEntry) { return sEntry.first == "a"; });

        ZCmdLine sLine(sText);
        sLine.SetValue("a", "x y");
        Entries sAfter = ReadAll(sLine.GetCommand());
        // Takes out the new entry; an older "a" left behind would make the next comparison fail.
        ASSERT_EQ(std::erase(sAfter, Entries::value_type("a", "x y")), 1U) << sText;
        ASSERT_EQ(sAfter, sOthers) << sText;
    }
}

TEST(ZCmdLine, LeavesPlainValuesBareAndTheRestVerbatim) {
    ZCmdLine sLine("article  anchor=a title=\"A  b\"\tANCHOR=[c d]");
    EXPECT_FALSE(sLine.Remove("anch"));
    // Both spellings go, each with the blanks that set it apart, while the double blank inside the
    // quotes stays.
    EXPECT_TRUE(sLine.Remove("anchor"));
    EXPECT_STREQ(sLine.Get(), "article title=\"A  b\"");
    sLine.AddParam("anchor", "s1", true);
    EXPECT_STREQ(sLine.Get(), "article title=\"A  b\" anchor=s1");
    EXPECT_EQ(InBrackets("go n=\"a]\""), "[go n=\"a]\"]");
}

TEST(ZCmdLine, CopiesOutliveTheirSource) {
    auto psSource = std::make_unique<ZCmdLine>("article title=[long enough for the heap]");
    ZCmdLine sAssigned("title=old");
    EXPECT_NE(psSource->GetValue("title"), sAssigned.GetValue("title"));
    const ZCmdLine sCopy(*psSource);
    sAssigned = *psSource;
    psSource.reset();
    EXPECT_EQ(sCopy.GetValue("title"), "long enough for the heap");
    EXPECT_EQ(sAssigned.GetValue("title"), "long enough for the heap");
}

TEST(ConvertStringToLong, ReadsHexadecimalAfterItsMark) {
    // Unlike GetLongValue above, this accepts 0x. Digits are read up to the first that does not
    // fit, so 0X1gh gives 1, and a leading zero still means decimal.
    const std::pair<const char*, int32_t> asCases[] = {
        {"0xFF8000", 0xFF8000},     {"0X1gh", 1},  {"0x", 0},
        {"0xFFFFFFFFF", INT32_MAX}, {"-012", -12}, {nullptr, 0},
    };
    for (const auto& [pszText, lExpected] : asCases)
        EXPECT_EQ(convertStringToLong(pszText), lExpected);
}

} // namespace
