#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>
#include <utility>

/// The value of type T that lies nearest to nValue.
template <std::integral T, std::integral From>
constexpr T Saturate(From nValue) {
    if (std::cmp_equal(static_cast<T>(nValue), nValue)) [[likely]]
        return static_cast<T>(nValue);
    return nValue > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

/// Truncates toward zero. What is not a number gives 0.
template <std::integral T>
constexpr T Saturate(double fValue) {
    if (fValue >= static_cast<double>(std::numeric_limits<T>::max()))
        return std::numeric_limits<T>::max();
    if (fValue > static_cast<double>(std::numeric_limits<T>::min()))
        return static_cast<T>(fValue);
    return fValue <= 0 ? std::numeric_limits<T>::min() : 0;
}

/// Sums and differences of positions and lengths, which stop at the limits of a position.
constexpr int32_t SaturatingAdd(int64_t nA, int64_t nB) {
    return Saturate<int32_t>(nA + nB);
}

constexpr int32_t SaturatingSubtract(int64_t nA, int64_t nB) {
    return Saturate<int32_t>(nA - nB);
}

/// A count that a settings file gives, kept to what can be meant: from 0 to 1000.
constexpr int LimitCount(int nCount) {
    return std::clamp(nCount, 0, 1000);
}
