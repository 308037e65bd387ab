#include "ArticleBase/Layout/FloatZoneList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

constexpr Room TEXT_AREA{10, 600};

/// The rules of placement, applied by looking at every zone.
class PlainZones {
public:
    void Add(Side eSide, const RECTANGLE& sRect) { asZones.push_back({eSide, sRect}); }

    /// The rows tried are the first one and every row in which a zone of either side has ended.
    [[nodiscard]] _POINT FindPlace(Side eSide, int32_t nFrom, ItemSize sSize, Room sArea) const {
        const auto nWidth = static_cast<int32_t>(sSize.cx);
        const auto nHeight = static_cast<int32_t>(std::max(sSize.cy, 1U));
        std::vector<int32_t> anRows{nFrom};
        int32_t nBelowAll = std::max(nFrom, 1);
        for (const Zone& sZone : asZones) {
            nBelowAll = std::max(nBelowAll, sZone.sRect.bottom + 1);
            if (sZone.sRect.bottom >= nFrom)
                anRows.push_back(sZone.sRect.bottom + 1);
        }
        std::ranges::sort(anRows);
        const auto pnRow = std::ranges::find_if(anRows, [&](int32_t nY) {
            return nWidth < GetRoomOver(nY, nHeight, sArea).GetWidth();
        });
        const int32_t nY = pnRow != anRows.end() ? *pnRow : nBelowAll;
        const Room sRoom = GetRoomOver(nY, nHeight, sArea);
        return {eSide == Side::LEFT ? sRoom.nLeft : std::max(sArea.nLeft, sRoom.nRight - nWidth),
                nY};
    }

private:
    struct Zone {
        Side eSide;
        RECTANGLE sRect;
    };

    [[nodiscard]] Room GetRoomOver(int32_t nTop, int32_t nHeight, Room sRoom) const {
        for (const auto& [eSide, sRect] : asZones) {
            if (sRect.bottom < sRect.top || nTop + nHeight <= sRect.top || nTop > sRect.bottom)
                continue;
            if (eSide == Side::LEFT)
                sRoom.nLeft = std::max(sRoom.nLeft, sRect.right + 1);
            else
                sRoom.nRight = std::min(sRoom.nRight, sRect.left);
        }
        return sRoom;
    }

    std::vector<Zone> asZones;
};

} // namespace

TEST(FloatZoneList, WithoutZonesPlacesAtTheMargins) {
    FloatZoneList sZones(TEXT_AREA.nRight);
    EXPECT_EQ(sZones.FindPlaceLeft(0, {589, 9}, TEXT_AREA), (_POINT{10, 0}));
    EXPECT_EQ(sZones.FindPlaceLeft(0, {590, 9}, TEXT_AREA), (_POINT{10, 1}));
    EXPECT_EQ(sZones.FindPlaceLeft(7, {590, 9}, TEXT_AREA), (_POINT{10, 7}));
    EXPECT_EQ(sZones.FindPlaceRight(0, {50, 9}, TEXT_AREA), (_POINT{550, 0}));
    EXPECT_EQ(sZones.FindPlaceRight(7, {600, 9}, TEXT_AREA), (_POINT{10, 7}));
}

TEST(FloatZoneList, AWidthNeedsMoreThanItselfBesideAZone) {
    FloatZoneList sZones(TEXT_AREA.nRight);
    sZones.AddZone(Side::LEFT, RECTANGLE({10, 0}, {100, 100}));
    sZones.RemoveAllZonesAbove(99);

    EXPECT_EQ(sZones.FindPlaceLeft(99, {489, 1}, TEXT_AREA), (_POINT{110, 99}));
    EXPECT_EQ(sZones.FindPlaceLeft(99, {490, 1}, TEXT_AREA), (_POINT{10, 100}));
}

TEST(FloatZoneList, AgreesWithALookAtEveryZone) {
    std::minstd_rand sRandom(1);
    const auto Below = [&](uint32_t nLimit) { return static_cast<uint32_t>(sRandom() % nLimit); };

    for (int nRound = 0; nRound < 40; ++nRound) {
        FloatZoneList sZones(TEXT_AREA.nRight);
        PlainZones sExpected;
        int32_t nPenY = 0;
        for (int nFloat = 0; nFloat < 80; ++nFloat) {
            const Room sArea{static_cast<int32_t>(Below(60)), TEXT_AREA.nRight};
            const Side eSide = Below(2) == 0 ? Side::LEFT : Side::RIGHT;
            const ItemSize sSize{Below(Below(8) == 0 ? 700 : 200), Below(150)};
            const _POINT sAt = eSide == Side::LEFT ? sZones.FindPlaceLeft(nPenY, sSize, sArea)
                                                   : sZones.FindPlaceRight(nPenY, sSize, sArea);
            ASSERT_EQ(sAt, sExpected.FindPlace(eSide, nPenY, sSize, sArea))
                << "round " << nRound << ", float " << nFloat;

            sZones.AddZone(eSide, {sAt, sSize});
            sExpected.Add(eSide, {sAt, sSize});
            nPenY += static_cast<int32_t>(Below(1 + nRound * 5));
            sZones.RemoveAllZonesAbove(nPenY);
        }
    }
}
