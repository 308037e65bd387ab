/*
 * Checks where words begin and end by drawing the flags back into the text, so that an expected
 * result can be read as the text itself.
 */
#include "ArticleBase/Markup/WordBoundaries.h"

#include "ArticleBase/Foundation/TextStat.h"

#include <gtest/gtest.h>

namespace {

/// The text with its words in angle brackets, and "=" for a hyphen that stands alone.
std::string Marked(std::string_view sText) {
    // All bits start set, so a flag that the function fails to clear shows up as a stray sign.
    std::vector<uint8_t> anFlags(sText.size(), UINT8_MAX);
    MarkWordBoundaries(sText, anFlags);
    std::string sResult;
    for (size_t nAt = 0; nAt < sText.size(); ++nAt) {
        if (anFlags[nAt] & TextStat::WORD_START)
            sResult += '<';
        sResult += anFlags[nAt] & TextStat::HYPHEN ? '=' : sText[nAt];
        if (anFlags[nAt] & TextStat::WORD_END)
            sResult += '>';
    }
    return sResult;
}

} // namespace

TEST(WordBoundaries, FindsWordsAndJoinsThemOverSigns) {
    // The literal with \xD7 is split because a hex escape would otherwise swallow the digit 3
    // after it.
    const std::pair<const char*, const char*> asCases[] = {
        {"it's $5, 10% #1", "<it's> <$5>, <10%> <#1>"},
        {"e.g. 3.14 a/b;c", "<e.g>. <3.14> <a/b;c>"},
        {"well-known -- a_b (c)", "<well>=<known> == <a>_<b> (<c>)"},
        {"[a]b a..b", "[<a]b> <a>..<b>"},
        {"d\xE9j\xE0\xBB 2\xD7"
         "3",
         "<d\xE9j\xE0>\xBB <2>\xD7<3>"},
        {" .,! ", " .,! "},
    };
    for (const auto& [pszText, pszExpected] : asCases)
        EXPECT_EQ(Marked(pszText), pszExpected);
}

TEST(WordBoundaries, CutsAWordAt254Characters) {
    const auto Letters = [](size_t nCount) { return std::string(nCount, 'x'); };
    // The 46 letters left over start no new word. With a dot inside, 200 + 1 + 53 = 254 characters
    // are already cut after the dot, while 253 stay whole.
    EXPECT_EQ(Marked(Letters(300) + " y"), '<' + Letters(254) + '>' + Letters(46) + " <y>");
    EXPECT_EQ(Marked(Letters(200) + '.' + Letters(53)), '<' + Letters(200) + ".>" + Letters(53));
    EXPECT_EQ(Marked(Letters(200) + '.' + Letters(52)),
              '<' + Letters(200) + '.' + Letters(52) + '>');
}
