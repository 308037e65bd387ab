/*
 * Translates between names, codes, database characters and spellings through five maps that are
 * built with the single instance. The simple queries go through LookUp, which supplies a default
 * for what is not found. AppendSpelled chains two maps, from character to code and from code to
 * text.
 */
#include "ArticleBase/Style/NamedCharTable.h"

namespace {

// sDefault is a copy that Lookup overwrites on success, so it is the answer either way. Result is
// named by the callers because the literals 0 and "?" have other types.
template <class Result, class Source>
Result LookUp(const ZCharMap& sMap, Source sSource, Result sDefault) {
    sMap.Lookup(sSource, sDefault);
    return sDefault;
}

} // namespace

NamedCharTable& NamedCharTable::GetInstance() {
    static NamedCharTable sInstance;
    return sInstance;
}

uint16_t NamedCharTable::NameToCode(std::string_view sName) const {
    return LookUp<uint16_t>(sNameToCode, sName, 0);
}

uint16_t NamedCharTable::MapNamedCharacter(uint16_t nCode) const {
    return LookUp<uint16_t>(sCodeToCharacter, nCode, 0);
}

bool NamedCharTable::LookupCode(uint16_t nCharacter, uint16_t& nCode) const {
    return sCharacterToCode.Lookup(nCharacter, nCode);
}

std::string NamedCharTable::CodeToAnsi(uint16_t nCode) const {
    return LookUp<std::string>(sCodeToAnsi, nCode, "?");
}

std::string NamedCharTable::CodeToAscii(uint16_t nCode) const {
    return LookUp<std::string>(sCodeToAscii, nCode, "?");
}

void NamedCharTable::AppendSpelled(std::string_view sBytes, uint16_t nRangeBase, Spelling eSpelling,
                                   std::string& sOut) const {
    const bool bAnsi = eSpelling == Spelling::ANSI;
    for (const char c : sBytes) {
        // The cast to uint8_t keeps bytes from 0x80 up from counting as negative. With a base of
        // 256, 'A' (65) becomes character 321, which is not printable ASCII and so goes through
        // the maps.
        const auto nCharacter = static_cast<uint16_t>(nRangeBase + static_cast<uint8_t>(c));
        const bool bPrintable = nCharacter >= ' ' && nCharacter <= '~';
        if (uint16_t nCode = 0; !bPrintable && LookupCode(nCharacter, nCode))
            sOut += bAnsi ? CodeToAnsi(nCode) : CodeToAscii(nCode);
        else
            sOut += bPrintable ? c : '?';
    }
}
