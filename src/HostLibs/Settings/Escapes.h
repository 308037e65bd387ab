#pragma once

#include <string>
#include <string_view>

// Any text in a form that an INI file or a command line can hold. A byte that cannot stand there
// is written as "%" and two hexadecimal digits.

/// Leaves letters, digits and "_.-" as they are. The empty name is written "%".
[[nodiscard]] std::string EscapeKey(std::string_view sKey);

/// Escapes only control bytes, a blank at either end, and a "%" that would read as an escape.
[[nodiscard]] std::string EscapeValue(std::string_view sValue);
[[nodiscard]] std::string UnescapeValue(std::string_view sText);

/// The result holds no "_", and tells names apart without the help of case: a capital letter gets
/// a "^" before it.
[[nodiscard]] std::string EscapeLevelName(std::string_view sName);
[[nodiscard]] std::string UnescapeLevelName(std::string_view sText);
