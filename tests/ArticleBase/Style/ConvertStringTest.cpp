/*
 * Checks the conversion of a text into a caller's buffer, once as ANSI and once as plain ASCII.
 * The tests cover the tags that are dropped, the cut to the room given, bytes without a text, and
 * missing arguments.
 */
#include "ArticleBase/Style/ConvertString.h"

#include <gtest/gtest.h>

TEST(ConvertString, SpellsCharactersAndDropsTheOlderTags) {
    // The room includes the closing zero: \xC6 takes more than one letter in ASCII, so with room
    // for 3 only "xA" fits. The view of 5 characters cuts off the ">" of a tag, which then stays
    // as text, and a zero byte ends the source early.
    const struct {
        std::string_view sSource;
        unsigned short nRoom;
        const char* pszAnsi;
        const char* pszAscii;
    } asCases[] = {
        {"<EMPH1>caf\xE9</emph1> <b>", 99, "caf\xE9 <b>", "cafe <b>"},
        {std::string_view("a<sup>", 5), 99, "a<sup", "a<sup"},
        {std::string_view("a\0b", 3), 99, "a", "a"},
        {"x\xC6", 3, "x\xC6", "xA"},
        {"abc", 1, "", ""},
    };
    for (const auto& sCase : asCases) {
        const auto nLength = static_cast<unsigned short>(sCase.sSource.size());
        // The buffer holds no zero at first, so the comparisons rely on the one that the
        // conversion writes.
        std::vector<char> acResult(sCase.nRoom, '!');
        EXPECT_EQ(ConvertStringToAnsi(sCase.sSource.data(), nLength, acResult.data(), sCase.nRoom),
                  1);
        EXPECT_STREQ(acResult.data(), sCase.pszAnsi);
        ConvertStringToAscii(sCase.sSource.data(), nLength, acResult.data(), sCase.nRoom);
        EXPECT_STREQ(acResult.data(), sCase.pszAscii);
    }
}

// Both forms spell a byte through the character map, and give "?" for one that it has no text for.
TEST(ConvertString, GivesAQuestionMarkForAByteWithoutText) {
    std::vector<std::pair<uint8_t, std::pair<std::string, std::string>>> asCases = {
        {'\t', {"\t", "\t"}}, {'\n', {"\n", "\n"}},    {'\r', {"\r", "\r"}},  {'A', {"A", "A"}},
        {' ', {" ", " "}},    {0x85, {"\x85", "..."}}, {0xE9, {"\xE9", "e"}}, {0x7F, {"?", "?"}},
    };
    for (const char cUndefined : std::string_view("\x81\x8D\x8F\x90\x9D"))
        asCases.push_back({static_cast<uint8_t>(cUndefined), {"?", "?"}});
    // Zero is left out because it would end the source.
    for (uint8_t nControl = 1; nControl < ' '; ++nControl) {
        if (nControl != '\t' && nControl != '\n' && nControl != '\r')
            asCases.push_back({nControl, {"?", "?"}});
    }
    for (const auto& [nByte, sExpected] : asCases) {
        // The array has no closing zero, so the length alone marks its end. The ">" behind the
        // byte shows that the conversion goes on after it.
        const char acSource[] = {'<', static_cast<char>(nByte), '>'};
        char acResult[16] = {};
        ConvertStringToAnsi(acSource, sizeof acSource, acResult, sizeof acResult);
        EXPECT_EQ(acResult, "<" + sExpected.first + ">") << int{nByte};
        ConvertStringToAscii(acSource, sizeof acSource, acResult, sizeof acResult);
        EXPECT_EQ(acResult, "<" + sExpected.second + ">") << int{nByte};
    }
}

TEST(ConvertString, WritesNothingWithoutASourceOrRoom) {
    char cUntouched = '!';
    // With no room, or with no source, not even a closing zero may be written.
    ConvertStringToAnsi("a", 1, &cUntouched, 0);
    ConvertStringToAnsi(nullptr, 1, &cUntouched, 1);
    ConvertStringToAnsi("a", 1, nullptr, 1);
    EXPECT_EQ(cUntouched, '!');
}
