#pragma once

#include <array>
#include <charconv>
#include <concepts>
#include <string>

/// A number as a default-formatted stream writes it, whatever locale the host has set.
template <std::integral T>
[[nodiscard]] std::string ToString(T nValue) {
    return std::to_string(nValue);
}

[[nodiscard]] inline std::string ToString(bool bValue) {
    return bValue ? "1" : "0";
}

[[nodiscard]] inline std::string ToString(double fValue) {
    constexpr int SIGNIFICANT_DIGITS = 6;
    std::array<char, 16> acText{};
    const auto sResult = std::to_chars(acText.data(), acText.data() + acText.size(), fValue,
                                       std::chars_format::general, SIGNIFICANT_DIGITS);
    return {acText.data(), sResult.ptr};
}
