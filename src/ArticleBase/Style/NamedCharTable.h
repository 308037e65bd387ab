#pragma once

#include "HostLibs/Media/ZCharMap.h"

#include <cstdint>
#include <string>
#include <string_view>

/// The holder of the media database's character maps. A named character has an entity name, a
/// code, a database character (by which a type face draws it), and spellings in ANSI and ASCII.
class NamedCharTable {
public:
    enum class Spelling { ANSI, ASCII };

    /// The one table of the process, built on first use.
    [[nodiscard]] static NamedCharTable& GetInstance();

    /// 0 for an unknown name.
    [[nodiscard]] uint16_t NameToCode(std::string_view sName) const;
    /// The code's database character; 0 when it has none.
    [[nodiscard]] uint16_t MapNamedCharacter(uint16_t nCode) const;
    /// The code of a database character. nCode is written only when there is one.
    bool LookupCode(uint16_t nCharacter, uint16_t& nCode) const;

    // "?" for a code that has no spelling.
    [[nodiscard]] std::string CodeToAnsi(uint16_t nCode) const;
    [[nodiscard]] std::string CodeToAscii(uint16_t nCode) const;

    /// Appends displayed bytes as plain text. nRangeBase is the database character of byte 0 in
    /// their font. Printable ASCII stays as it is, and the rest is spelled through the maps. A
    /// character that they have no text for, such as a control byte or one that the code page
    /// leaves undefined, becomes '?' in either spelling.
    void AppendSpelled(std::string_view sBytes, uint16_t nRangeBase, Spelling eSpelling,
                       std::string& sOut) const;

private:
    NamedCharTable() = default;

    ZCharMap sNameToCode{TEcmc::ENTITY_NAME, TEcmc::CODE, eMAP_TYPE::TEXT_TO_NUMBER};
    ZCharMap sCodeToCharacter{TEcmc::CODE, TEcmc::DATABASE_CHAR, eMAP_TYPE::NUMBER_TO_NUMBER};
    ZCharMap sCharacterToCode{TEcmc::DATABASE_CHAR, TEcmc::CODE, eMAP_TYPE::NUMBER_TO_NUMBER};
    ZCharMap sCodeToAnsi{TEcmc::CODE, TEcmc::ANSI_TEXT, eMAP_TYPE::NUMBER_TO_TEXT};
    ZCharMap sCodeToAscii{TEcmc::CODE, TEcmc::ASCII_TEXT, eMAP_TYPE::NUMBER_TO_TEXT};
};
