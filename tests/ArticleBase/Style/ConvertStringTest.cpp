#include "ArticleBase/Style/ConvertString.h"

#include <gtest/gtest.h>

TEST(ConvertString, SpellsCharactersAndDropsTheOlderTags) {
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
        std::vector<char> acResult(sCase.nRoom, '!');
        EXPECT_EQ(ConvertStringToAnsi(sCase.sSource.data(), nLength, acResult.data(), sCase.nRoom),
                  1);
        EXPECT_STREQ(acResult.data(), sCase.pszAnsi);
        ConvertStringToAscii(sCase.sSource.data(), nLength, acResult.data(), sCase.nRoom);
        EXPECT_STREQ(acResult.data(), sCase.pszAscii);
    }
}

TEST(ConvertString, WritesNothingWithoutASourceOrRoom) {
    char cUntouched = '!';
    ConvertStringToAnsi("a", 1, &cUntouched, 0);
    ConvertStringToAnsi(nullptr, 1, &cUntouched, 1);
    ConvertStringToAnsi("a", 1, nullptr, 1);
    EXPECT_EQ(cUntouched, '!');
}
