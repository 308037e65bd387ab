#pragma once

#include <cstdint>
#include <span>
#include <string_view>

/// Letters of the ANSI code page, digits, and the signs $ # % and the apostrophe.
[[nodiscard]] bool IsWordChar(char c);

/// Fills one TextStat byte for each character: where words start and end, and which hyphens stand
/// alone. A sign such as "." or "/" between two words joins them ("3.14", "and/or"). A word takes
/// at most 254 characters, and what is cut off gets no flags.
void MarkWordBoundaries(std::string_view sText, std::span<uint8_t> anFlags);
