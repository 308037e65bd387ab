/*
 * Checks the character table and the maps built from its columns. A code is the link between them:
 * a name leads to a code, and the code leads to a font character or a spelling. The tests follow
 * this path for chosen characters, then for the named entries of the table, and finally try
 * failing lookups and the conversion of whole texts.
 */
#include "HostLibs/Media/CharacterTable.h"
#include "HostLibs/Media/ZCharMap.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const ZCharMap NAME_TO_CODE(TEcmc::ENTITY_NAME, TEcmc::CODE, eMAP_TYPE::TEXT_TO_NUMBER);
const ZCharMap CODE_TO_CHAR(TEcmc::CODE, TEcmc::DATABASE_CHAR, eMAP_TYPE::NUMBER_TO_NUMBER);
const ZCharMap CHAR_TO_CODE(TEcmc::DATABASE_CHAR, TEcmc::CODE, eMAP_TYPE::NUMBER_TO_NUMBER);

// The text starts as "none" and keeps that value when the lookup finds nothing, so a failure can
// be compared like any other result.
std::string Spell(uint16_t nCode, TEcmc eSet) {
    std::string sText = "none";
    ZCharMap(TEcmc::CODE, eSet, eMAP_TYPE::NUMBER_TO_TEXT).Lookup(nCode, sText);
    return sText;
}

TEST(CharMap, LeadsFromANameToTheFontAndToPlainText) {
    // A database character above 255 lies beyond the single-byte set: alpha is 353 = 256 + 97, the
    // place of 'a' in the second block. Its spelling is therefore its name in both forms.
    const struct {
        const char* pszName;
        uint16_t nDatabaseChar;
        const char* pszAnsi;
        const char* pszAscii;
    } asCases[] = {
        {"amp", '&', "&", "&"},
        {"eacute", 0xE9, "\xE9", "e"},
        {"Eacute", 0xC9, "\xC9", "E"},
        {"mdash", 0x97, "\x97", "--"},
        {"BulletDisc", 0x95, "\x95", "*"},
        {"BulletCircle", 'o', "o", "o"},
        {"alpha", 353, "alpha", "alpha"},
    };
    for (const auto& sCase : asCases) {
        SCOPED_TRACE(sCase.pszName);
        uint16_t nCode = 0;
        uint16_t nDatabaseChar = 0;
        // A failed lookup has to stop the test here, or the checks below would go on with code 0.
        ASSERT_TRUE(NAME_TO_CODE.Lookup(sCase.pszName, nCode));
        ASSERT_TRUE(CODE_TO_CHAR.Lookup(nCode, nDatabaseChar));
        EXPECT_EQ(nDatabaseChar, sCase.nDatabaseChar);
        EXPECT_EQ(Spell(nCode, TEcmc::ANSI_TEXT), sCase.pszAnsi);
        EXPECT_EQ(Spell(nCode, TEcmc::ASCII_TEXT), sCase.pszAscii);
    }
}

TEST(CharMap, EveryNamedCharacterCanBeDrawnAndCopiedBack) {
    for (const CharacterEntry& sEntry : GetCharacterTable()) {
        if (sEntry.sEntityName.empty())
            continue;
        SCOPED_TRACE(sEntry.sEntityName);
        // The low byte is checked by itself, so 353 counts as 97 and no named character falls on a
        // control code.
        EXPECT_GE(sEntry.nDatabaseChar % 256, ' ');
        EXPECT_LE(sEntry.sAscii.size(), 9U);
        EXPECT_TRUE(
            std::ranges::all_of(sEntry.sAscii, [](char c) { return c >= ' ' && c <= '~'; }));

        uint16_t nCode = 0;
        // The spelling is compared and not the code, so the check also holds if the character
        // leads back to another entry with the same text.
        ASSERT_TRUE(CHAR_TO_CODE.Lookup(sEntry.nDatabaseChar, nCode));
        EXPECT_EQ(Spell(nCode, TEcmc::ANSI_TEXT), sEntry.sAnsi);
    }
}

TEST(CharMap, FindsNothingForUnknownCharactersOrTheWrongKindOfMap) {
    // The 7 must survive all the failed lookups below, which shows that a miss leaves the caller's
    // value alone.
    uint16_t nResult = 7;
    // Case matters in names, because "eacute" and "Eacute" are different characters.
    EXPECT_FALSE(NAME_TO_CODE.Lookup("EACUTE", nResult));
    EXPECT_FALSE(NAME_TO_CODE.Lookup("", nResult));
    // A number is no key for a map that goes from text to number.
    EXPECT_FALSE(NAME_TO_CODE.Lookup(uint16_t{'a'}, nResult));
    EXPECT_FALSE(CODE_TO_CHAR.Lookup(uint16_t{0}, nResult));
    EXPECT_FALSE(CHAR_TO_CODE.Lookup(uint16_t{0x81}, nResult));
    EXPECT_EQ(nResult, 7);
    EXPECT_EQ(Spell('a', TEcmc::ENTITY_NAME), "none");
    EXPECT_EQ(Spell('&', TEcmc::ENTITY_NAME), "amp");

    TcharMapCreator sCreator;
    // The ANSI column holds text, so a map from number to number cannot be built from it.
    EXPECT_FALSE(sCreator.create(TEcmc::CODE, TEcmc::ANSI_TEXT, eMAP_TYPE::NUMBER_TO_NUMBER));
    EXPECT_EQ(sCreator.getLastError(), TcharMapCreator::TEerror::NO_SUCH_MAP);
}

TEST(CharMap, TransformerSpellsWholeTexts) {
    TcharMapTransformer sToAscii(TEcmc::ASCII_TEXT);
    EXPECT_EQ(sToAscii.transform("\x81 caf\xE9"), "? cafe");
    EXPECT_EQ(sToAscii.getError(), TcharMapTransformer::TEerror::UNKNOWN_CHARACTER);
    // The error belongs to the latest text, so a good one clears what the text before it has left.
    EXPECT_EQ(sToAscii.transform("\xBD\tStra\xDF"), "1/2\tStrass");
    EXPECT_EQ(sToAscii.getError(), TcharMapTransformer::TEerror::NONE);
}

} // namespace
