/*
 * Checks rectangles and points at their edges: thin or separate rectangles, distances from
 * outside, and results too large for 32 bits.
 */
#include "ArticleBase/Foundation/Geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr RECTANGLE SQUARE(0, 0, 10, 10);

} // namespace

TEST(Geometry, IntersectionTakesAThinRectangleForEmpty) {
    EXPECT_EQ(SQUARE.Intersection({5, 5, 20, 20}), RECTANGLE(5, 5, 10, 10));
    // Rectangles that lie apart give an inverted result, with its right and bottom before its left
    // and top.
    EXPECT_EQ(SQUARE.Intersection({20, 20, 30, 30}), RECTANGLE(20, 20, 10, 10));
    EXPECT_EQ(SQUARE.Intersection({3, 3, 3, 8}), RECTANGLE());
    EXPECT_EQ(SQUARE.ClippedTo({3, 3, 3, 8}), RECTANGLE(3, 3, 3, 8));
    EXPECT_TRUE(SQUARE.Intersects({10, 10, 20, 20}));
}

TEST(Geometry, MeasuresDistancesOfAnySize) {
    const std::pair<_POINT, int32_t> asCases[] = {
        {{10, 10}, 0},
        {{15, 5}, 5},
        {{5, -3}, 3},
        {{13, 14}, 5},
        {{-1, -1}, 1},
        {{-300000, -400000}, 500000},
        {{INT32_MIN, INT32_MAX}, INT32_MAX},
    };
    for (const auto& [sPoint, nDistance] : asCases)
        EXPECT_EQ(SQUARE.DistanceTo(sPoint), nDistance) << sPoint.X << ", " << sPoint.Y;
}

TEST(Geometry, Saturates) {
    EXPECT_EQ(RECTANGLE({5, 5}, {UINT32_MAX, 1}), RECTANGLE(5, 5, INT32_MAX, 5));
    EXPECT_EQ((_POINT{0, -2} - _POINT{INT32_MIN, INT32_MAX}), (_POINT{INT32_MAX, INT32_MIN}));
    EXPECT_EQ(Saturate<int32_t>(-1e30), INT32_MIN);
    EXPECT_EQ(Saturate<int32_t>(std::nan("")), 0);
}
