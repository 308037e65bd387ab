#pragma once

#include <cstdint>

/// A colour in the layout of a Windows COLORREF, which remembers whether it was given.
struct ZColor {
    /// Asks GDI for the nearest colour of the selected palette instead of a dither.
    static constexpr uint32_t PALETTE_RELATIVE = 0x02000000;

    uint32_t nValue = 0;
    bool bSet = false;

    constexpr ZColor() = default;

    /// Only the low 8 bits of each part count.
    constexpr ZColor(int _nRed, int _nGreen, int _nBlue)
        : nValue((_nRed & 0xFF) | (_nGreen & 0xFF) << 8 | (_nBlue & 0xFF) << 16), bSet(true) {}

    [[nodiscard]] static constexpr ZColor FromValue(uint32_t nColorRef) {
        ZColor sColor;
        sColor.nValue = nColorRef;
        sColor.bSet = true;
        return sColor;
    }

    friend constexpr bool operator==(ZColor, ZColor) = default;

    [[nodiscard]] constexpr uint8_t GetRed() const { return static_cast<uint8_t>(nValue); }
    [[nodiscard]] constexpr uint8_t GetGreen() const { return static_cast<uint8_t>(nValue >> 8); }
    [[nodiscard]] constexpr uint8_t GetBlue() const { return static_cast<uint8_t>(nValue >> 16); }
};
