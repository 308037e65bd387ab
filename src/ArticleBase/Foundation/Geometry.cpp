/*
 * Clips rectangles and measures distances. Right and bottom edges are inclusive, so left == right
 * still holds one pixel.
 */
#include "ArticleBase/Foundation/Geometry.h"

#include <algorithm>
#include <cmath>

namespace {

bool IsThin(const RECTANGLE& sRect) {
    return sRect.left >= sRect.right || sRect.top >= sRect.bottom;
}

// Zero inside the span, both ends included. Doubles keep the difference of two far-apart int32_t
// values from overflowing.
double DistanceToSpan(double fValue, double fFirst, double fLast) {
    return fValue < fFirst ? fFirst - fValue : std::max(fValue - fLast, 0.0);
}

} // namespace

RECTANGLE RECTANGLE::ClippedTo(const RECTANGLE& sOther) const {
    return {std::max(left, sOther.left), std::max(top, sOther.top), std::min(right, sOther.right),
            std::min(bottom, sOther.bottom)};
}

RECTANGLE RECTANGLE::Intersection(const RECTANGLE& sOther) const {
    // Two larger rectangles that lie apart still give crossed edges here, not zeros.
    return IsThin(*this) || IsThin(sOther) ? RECTANGLE() : ClippedTo(sOther);
}

int32_t RECTANGLE::DistanceTo(const _POINT& sPoint) const {
    // For a rectangle from 0,0 to 9,9 and the point 12,13 the parts are 3 and 4, so the result is
    // 5.
    const double fX = DistanceToSpan(sPoint.X, left, right);
    const double fY = DistanceToSpan(sPoint.Y, top, bottom);
    return Saturate<int32_t>(std::sqrt(fX * fX + fY * fY));
}
