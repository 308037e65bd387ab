/*
 * Checks single calls that read numbers from text and that classify, convert and compare letters
 * of Windows-1252.
 */
#include "Platform/Text.h"

#include <gtest/gtest.h>

// Reading stops at the first character that does not fit, so "0x10" gives 0, and so does a sign
// with a blank after it.
TEST(PlatformText, ReadsDecimalNumbersAndSaturates) {
    const struct {
        const char* pszText;
        int32_t nExpected;
    } asCases[] = {
        {"42", 42},
        {"  -7px", -7},
        {"+010", 10},
        {"", 0},
        {"- 3", 0},
        {"0x10", 0},
        {"2147483648", INT32_MAX},
        {"-99999999999999999999999999", INT32_MIN},
    };
    for (const auto& sCase : asCases)
        EXPECT_EQ(Platform::ParseInt(sCase.pszText), sCase.nExpected) << sCase.pszText;
}

TEST(PlatformText, KnowsTheLettersOfTheCodePage) {
    EXPECT_EQ(Platform::ToUpperAnsi('\xE9'), '\xC9');
    EXPECT_EQ(Platform::ToLowerAnsi('\x8C'), '\x9C');
    // D7 is the multiplication sign, which sits among the capitals, so adding 0x20 to the whole
    // range would turn it into the division sign F7.
    EXPECT_EQ(Platform::ToLowerAnsi('\xD7'), '\xD7');
    EXPECT_TRUE(Platform::IsLetterAnsi('\xDF'));
    EXPECT_FALSE(Platform::IsLetterAnsi('\xF7'));
    EXPECT_TRUE(Platform::EqualsInFrench("\xC9t\xE9", "\xE9T\xC9", false));
    EXPECT_FALSE(Platform::EqualsInFrench("\xE9t\xE9", "ete", false));
}
