#pragma once

#include <cstdint>
#include <span>
#include <string_view>

/// One character of the built-in table, under each of its names.
struct CharacterEntry {
    std::string_view sEntityName; ///< Empty when markup has no name for the character.
    uint16_t nCode = 0;
    uint16_t nDatabaseChar = 0;
    std::string_view sAnsi;
    std::string_view sAscii;
};

/// Where several entries share a code or a database character, the first one is the character's
/// own.
std::span<const CharacterEntry> GetCharacterTable();
