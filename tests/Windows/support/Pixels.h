#pragma once

#include "WindowClasses/CRect.h"

#include <cstdint>
#include <vector>

/// What the client area of a window shows on the screen at one moment.
class Pixels {
public:
    explicit Pixels(HWND _hWindow);

    bool operator==(const Pixels&) const = default;

    [[nodiscard]] COLORREF At(POINT sPoint) const;
    [[nodiscard]] size_t Count(COLORREF nColor) const;
    /// The smallest rectangle around all pixels of the colour; empty when there are none.
    [[nodiscard]] CRect Find(COLORREF nColor) const;

private:
    int nWidth;
    int nHeight;
    std::vector<COLORREF> anColors;
};
