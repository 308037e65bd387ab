#pragma once

#include "ArticleBase/Markup/AvTag.h"

#include <cstdint>
#include <string>

class NamedCharTable;

/// An entity: a character given by its name, or by "#" and its decimal number.
class NamedCharTag final : public AvTag {
public:
    static constexpr Kind KIND = NAMED_CHAR;

    /// The name is what stands between the "&" and the ";".
    NamedCharTag(const std::string& _sName, NamedCharTable& _sCharMaps);

    /// The character-map code; 0 for a number and for a name that the maps lack.
    [[nodiscard]] uint16_t GetCode() const { return nCode; }
    /// The first character of the ASCII spelling, which tells a letter from a sign.
    [[nodiscard]] char GetAsciiChar() const { return cAscii; }
    [[nodiscard]] uint16_t GetDatabaseChar() const { return nDatabaseChar; }

    /// The character as plain text; empty for a name that the maps lack.
    [[nodiscard]] std::string SpellInAnsi(NamedCharTable& sCharMaps) const;
    [[nodiscard]] std::string SpellInAscii(NamedCharTable& sCharMaps) const;

private:
    [[nodiscard]] std::string SpellAsByte() const;

    uint16_t nCode = 0;
    char cAscii = 0;
    uint16_t nDatabaseChar = 0;
};
