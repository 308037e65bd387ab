#pragma once

#include "ArticleBase/Foundation/Saturate.h"
#include "Platform/Export.h"

#include <cstdint>

/// A position in pixels; Y grows downward. Arithmetic on positions saturates.
struct _POINT {
    int32_t X = 0;
    int32_t Y = 0;

    friend constexpr bool operator==(_POINT, _POINT) = default;

    friend constexpr _POINT operator+(_POINT sA, _POINT sB) {
        return {SaturatingAdd(sA.X, sB.X), SaturatingAdd(sA.Y, sB.Y)};
    }

    friend constexpr _POINT operator-(_POINT sA, _POINT sB) {
        return {SaturatingSubtract(sA.X, sB.X), SaturatingSubtract(sA.Y, sB.Y)};
    }

    constexpr _POINT operator-() const { return _POINT{} - *this; }
};

/// A size in pixels.
struct ItemSize {
    uint32_t cx = 0;
    uint32_t cy = 0;

    friend constexpr bool operator==(ItemSize, ItemSize) = default;
};

/// An area in pixels that includes its right and bottom edges.
struct RECTANGLE {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    constexpr RECTANGLE() = default;

    constexpr RECTANGLE(int32_t _nLeft, int32_t _nTop, int32_t _nRight, int32_t _nBottom)
        : left(_nLeft), top(_nTop), right(_nRight), bottom(_nBottom) {}

    constexpr RECTANGLE(_POINT _sOrigin, ItemSize _sSize)
        : RECTANGLE(_sOrigin.X, _sOrigin.Y, SaturatingAdd(_sOrigin.X, int64_t{_sSize.cx} - 1),
                    SaturatingAdd(_sOrigin.Y, int64_t{_sSize.cy} - 1)) {}

    friend constexpr bool operator==(const RECTANGLE&, const RECTANGLE&) = default;

    [[nodiscard]] constexpr _POINT GetTopLeft() const { return {left, top}; }

    /// 0 in a direction in which the edges have crossed.
    [[nodiscard]] constexpr ItemSize GetSize() const {
        return {Saturate<uint32_t>(int64_t{right} - left + 1),
                Saturate<uint32_t>(int64_t{bottom} - top + 1)};
    }

    [[nodiscard]] constexpr RECTANGLE MovedBy(_POINT sOffset) const {
        return {SaturatingAdd(left, sOffset.X), SaturatingAdd(top, sOffset.Y),
                SaturatingAdd(right, sOffset.X), SaturatingAdd(bottom, sOffset.Y)};
    }

    [[nodiscard]] constexpr bool Contains(const _POINT& sPoint) const {
        return left <= sPoint.X && sPoint.X <= right && top <= sPoint.Y && sPoint.Y <= bottom;
    }

    /// Whether the two share a pixel.
    [[nodiscard]] constexpr bool Intersects(const RECTANGLE& sOther) const {
        return left <= sOther.right && right >= sOther.left && top <= sOther.bottom &&
               bottom >= sOther.top;
    }

    /// The pixels that the two share; its edges have crossed when there are none.
    [[nodiscard]] ARTICLE_API RECTANGLE ClippedTo(const RECTANGLE& sOther) const;

    /// As ClippedTo, but all zero when either is only one pixel wide or high.
    [[nodiscard]] ARTICLE_API RECTANGLE Intersection(const RECTANGLE& sOther) const;

    /// The distance to the nearest pixel of the rectangle, rounded down.
    [[nodiscard]] ARTICLE_API int32_t DistanceTo(const _POINT& sPoint) const;
};
