#pragma once

#include "Platform/Win32.h"

/// A Win32 rectangle: its right and bottom edges lie outside it.
class CRect : public RECT {
public:
    constexpr CRect() : RECT{} {}
    constexpr CRect(const RECT& _sRect) : RECT(_sRect) {}
    constexpr CRect(int _nLeft, int _nTop, int _nRight, int _nBottom)
        : RECT{_nLeft, _nTop, _nRight, _nBottom} {}

    [[nodiscard]] constexpr int Width() const { return right - left; }
    [[nodiscard]] constexpr int Height() const { return bottom - top; }

    [[nodiscard]] constexpr bool Contains(POINT sPoint) const {
        return left <= sPoint.x && sPoint.x < right && top <= sPoint.y && sPoint.y < bottom;
    }
};
