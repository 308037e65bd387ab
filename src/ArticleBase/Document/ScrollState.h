#pragma once

#include "ArticleBase/Foundation/Geometry.h"

/// Where the view stands in the root cell, and how far it may go.
struct ScrollState {
    /// The document point at the view's top left corner.
    _POINT sPos;
    /// The largest position allowed. In low-memory mode its Y is no limit.
    _POINT sMax;
    /// The size of the root cell's content when the limits were last worked out.
    ItemSize sContent;

    [[nodiscard]] int32_t GetPos(bool bHorizontal) const { return bHorizontal ? sPos.X : sPos.Y; }
    [[nodiscard]] int32_t GetMax(bool bHorizontal) const { return bHorizontal ? sMax.X : sMax.Y; }

    [[nodiscard]] bool Allows(int32_t lPosition, bool bHorizontal) const {
        return lPosition >= 0 && lPosition <= GetMax(bHorizontal);
    }

    /// Any position outside the range, even one below it, means the end.
    [[nodiscard]] int32_t Limit(int32_t lPosition, bool bHorizontal) const {
        return Allows(lPosition, bHorizontal) ? lPosition : GetMax(bHorizontal);
    }
};

/// How far content reaches beyond a view; 0 when it fits.
constexpr int32_t GetOverflow(uint32_t nContent, uint32_t nView) {
    return nContent > nView ? Saturate<int32_t>(nContent - nView) : 0;
}
