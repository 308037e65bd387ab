/*
 * Resolves an entity once, in the constructor, and spells it later. A nonzero nCode is spelled
 * through the character maps; otherwise the spelling falls back to the single byte in
 * nDatabaseChar.
 */
#include "ArticleBase/Markup/NamedCharTag.h"

#include "ArticleBase/Style/NamedCharTable.h"

namespace {

/// The low 8 bits of the decimal number at the start of the text, however many digits it has.
uint8_t LowByteOfNumber(std::string_view sText) {
    // The byte wraps at each step, so long numbers cannot overflow: "300" goes 3, 30, then 300 -
    // 256 = 44.
    uint8_t nByte = 0;
    for (const char cDigit : sText.substr(0, sText.find_first_not_of("0123456789")))
        nByte = static_cast<uint8_t>(nByte * 10 + (cDigit - '0'));
    return nByte;
}

} // namespace

NamedCharTag::NamedCharTag(std::string_view _sName, const NamedCharTable& _sCharMaps)
    : AvTag(KIND) {
    // A number leaves nCode at 0, which later sends both spellings to SpellAsByte.
    if (_sName.starts_with('#')) {
        nDatabaseChar = LowByteOfNumber(_sName.substr(1));
        cAscii = static_cast<char>(nDatabaseChar);
    } else {
        nCode = _sCharMaps.NameToCode(_sName);
        nDatabaseChar = _sCharMaps.MapNamedCharacter(nCode);
        cAscii = _sCharMaps.CodeToAscii(nCode)[0];
    }
}

std::string NamedCharTag::SpellInAnsi(const NamedCharTable& sCharMaps) const {
    return nCode != 0 ? sCharMaps.CodeToAnsi(nCode) : SpellAsByte();
}

std::string NamedCharTag::SpellInAscii(const NamedCharTable& sCharMaps) const {
    return nCode != 0 ? sCharMaps.CodeToAscii(nCode) : SpellAsByte();
}

std::string NamedCharTag::SpellAsByte() const {
    // A 0 stands for no character, and a value above 255 does not fit in one byte, so both give
    // the empty string.
    if (nDatabaseChar == 0 || nDatabaseChar > UINT8_MAX)
        return {};
    return {static_cast<char>(nDatabaseChar)};
}
