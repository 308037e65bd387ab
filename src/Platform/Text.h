#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace Platform {

// Names, keys and markup words are ASCII, and compare alike under every locale.

constexpr char ToLowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool IsLetterAscii(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// A blank, a tab or a line end.
constexpr bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

constexpr bool EqualsNoCase(std::string_view sA, std::string_view sB) {
    return std::equal(sA.begin(), sA.end(), sB.begin(), sB.end(),
                      [](char cA, char cB) { return ToLowerAscii(cA) == ToLowerAscii(cB); });
}

constexpr bool StartsWithNoCase(std::string_view sText, std::string_view sStart) {
    return EqualsNoCase(sText.substr(0, sStart.size()), sStart);
}

/// A C string as a view; null is the empty text.
constexpr std::string_view ViewOf(const char* pszText) {
    return pszText ? pszText : std::string_view();
}

std::string ToLowerAscii(std::string_view sText);

/// The text without the white space at its ends.
std::string_view Trim(std::string_view sText);

/// The decimal number at the start of the text, after any white space and sign; 0 when there is
/// none. A number too large for the type gives the type's nearest limit.
int64_t ParseInt64(std::string_view sText);
int32_t ParseInt(std::string_view sText);

/// Likewise with a fraction after "." and an exponent; 0 when there is none or it is not finite.
double ParseDouble(std::string_view sText);

// Article text is in the system's ANSI code page; away from Windows that is code page 1252.

char ToUpperAnsi(char c);
char ToLowerAnsi(char c);
bool IsLetterAnsi(char c);

/// Whether two texts are equal under the collation of the French locale.
bool EqualsInFrench(std::string_view sA, std::string_view sB, bool bCaseSensitive);

} // namespace Platform
