#pragma once

#include "ArticleBase/Markup/AvTag.h"
#include "ArticleBase/Markup/WordBoundaries.h"

#include <cstdint>
#include <string>
#include <string_view>

class NamedCharTable;

/// An entity: a character given by its name, or by "#" and its decimal number.
class NamedCharTag final : public AvTag {
public:
    static constexpr Kind KIND = NAMED_CHAR;

    /// The name is what stands between the "&" and the ";".
    NamedCharTag(std::string_view _sName, const NamedCharTable& _sCharMaps);

    /// The character-map code; 0 for a number and for a name that the maps lack.
    [[nodiscard]] uint16_t GetCode() const { return nCode; }
    /// The first character of the ASCII spelling.
    [[nodiscard]] char GetAsciiChar() const { return cAscii; }
    [[nodiscard]] uint16_t GetDatabaseChar() const { return nDatabaseChar; }
    /// Whether it belongs to the word around it, as a letter does.
    [[nodiscard]] bool IsPartOfWord() const { return IsWordChar(cAscii); }

    /// The character as plain text; empty for a name that the maps lack.
    [[nodiscard]] std::string SpellInAnsi(const NamedCharTable& sCharMaps) const;
    [[nodiscard]] std::string SpellInAscii(const NamedCharTable& sCharMaps) const;

private:
    [[nodiscard]] std::string SpellAsByte() const;

    uint16_t nCode = 0;
    char cAscii = 0;
    uint16_t nDatabaseChar = 0;
};
