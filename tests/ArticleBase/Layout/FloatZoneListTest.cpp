/*
 * Checks where FloatZoneList finds room for an item between the floats on both sides, first with
 * numbers worked out by hand and then against PlainZones, a slow model that looks at every zone.
 * In the random test both are given the same floats, each placed where the previous answers put
 * it, so the two must agree at every step for the comparison to go on.
 */
#include "ArticleBase/Layout/FloatZoneList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>

namespace {

constexpr Room TEXT_AREA{10, 600};

/// The rules of placement, applied by looking at every zone.
class PlainZones {
public:
    void Add(Side eSide, const RECTANGLE& sRect) { asZones.push_back({eSide, sRect}); }

    /// The rows tried are the first one and every row in which a zone of either side has ended.
    [[nodiscard]] FloatZoneList::Row FindRoomOver(int32_t nFrom, ItemSize sSize, Room sArea) const {
        const auto nWidth = static_cast<int32_t>(sSize.cx);
        // An item without height still has to be clear in one row.
        const auto nHeight = static_cast<int32_t>(std::max(sSize.cy, 1U));
        std::vector<int32_t> anRows{nFrom};
        // The row for what fits nowhere: below all zones, but never above row 1, even with no
        // zones at all.
        int32_t nBelowAll = std::max(nFrom, 1);
        for (const Zone& sZone : asZones) {
            nBelowAll = std::max(nBelowAll, sZone.sRect.bottom + 1);
            if (sZone.sRect.bottom >= nFrom)
                anRows.push_back(sZone.sRect.bottom + 1);
        }
        std::ranges::sort(anRows);
        // Going down, room can only grow where a zone ends, so no row between these needs a try.
        // The width must be less than the room, not equal to it.
        for (const int32_t nY : anRows) {
            if (const Room sRoom = GetRoomOver(nY, nHeight, sArea); nWidth < sRoom.GetWidth())
                return {nY, sRoom};
        }
        return {nBelowAll, sArea};
    }

private:
    struct Zone {
        Side eSide;
        RECTANGLE sRect;
    };

    [[nodiscard]] Room GetRoomOver(int32_t nTop, int32_t nHeight, Room sRoom) const {
        for (const auto& [eSide, sRect] : asZones) {
            // A zone's bottom row is its last one, so a zone with no rows has its bottom above its
            // top and takes no room. An item at row 100, 30 high, covers 100 to 129 and does not
            // meet a zone that starts at 130.
            if (sRect.bottom < sRect.top || nTop + nHeight <= sRect.top || nTop > sRect.bottom)
                continue;
            // A zone's right column is its last, hence the added 1, whereas the right end of a
            // Room is the first column outside it.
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

// This and the output operator stand outside the unnamed namespace because GoogleTest's templates
// find them by argument-dependent lookup, which would not look in there.
bool operator==(const FloatZoneList::Row& sA, const FloatZoneList::Row& sB) {
    return sA.nY == sB.nY && sA.sRoom == sB.sRoom;
}

std::ostream& operator<<(std::ostream& sOut, const FloatZoneList::Row& sRow) {
    return sOut << "row " << sRow.nY << ", " << sRow.sRoom.nLeft << " to " << sRow.sRoom.nRight;
}

TEST(FloatZoneList, WithoutZonesGivesTheTextArea) {
    // The area from 10 to 600 is 590 wide: 589 fits in row 0, and 590 goes to row 1, or stays
    // where it is when the search starts lower.
    FloatZoneList sZones(TEXT_AREA.nRight);
    EXPECT_EQ(sZones.FindRoomOver(0, 589, 9, TEXT_AREA), (FloatZoneList::Row{0, TEXT_AREA}));
    EXPECT_EQ(sZones.FindRoomOver(0, 590, 9, TEXT_AREA), (FloatZoneList::Row{1, TEXT_AREA}));
    EXPECT_EQ(sZones.FindRoomOver(7, 590, 9, TEXT_AREA), (FloatZoneList::Row{7, TEXT_AREA}));
}

TEST(FloatZoneList, AWidthNeedsMoreThanItselfOverEveryRow) {
    FloatZoneList sZones(TEXT_AREA.nRight);
    sZones.AddZone(Side::LEFT, RECTANGLE({10, 0}, {100, 100}));
    sZones.AddZone(Side::RIGHT, RECTANGLE({500, 120}, {100, 30}));
    // Row 99 is the left zone's last, so that zone must survive this call and still narrow the
    // room to 490.
    sZones.RemoveAllZonesAbove(99);

    EXPECT_EQ(sZones.FindRoomOver(99, 489, 1, TEXT_AREA), (FloatZoneList::Row{99, {110, 600}}));
    EXPECT_EQ(sZones.FindRoomOver(99, 490, 1, TEXT_AREA), (FloatZoneList::Row{100, TEXT_AREA}));
    // From row 100 the item would reach the right zone, which ends first at 149.
    EXPECT_EQ(sZones.FindRoomOver(99, 490, 30, TEXT_AREA), (FloatZoneList::Row{150, TEXT_AREA}));
    // At row 99 the item would meet both zones, with exactly 390 between them, which is not
    // enough; one row lower only the right zone counts.
    EXPECT_EQ(sZones.FindRoomOver(99, 390, 30, TEXT_AREA), (FloatZoneList::Row{100, {10, 500}}));
}

TEST(FloatZoneList, AgreesWithALookAtEveryZone) {
    // The standard fixes this generator's sequence, and the plain remainder below avoids the
    // distributions, whose results differ between libraries, so a failing round can be repeated
    // anywhere.
    std::minstd_rand sRandom(1);
    const auto Below = [&](uint32_t nLimit) { return static_cast<uint32_t>(sRandom() % nLimit); };

    for (int nRound = 0; nRound < 40; ++nRound) {
        FloatZoneList sZones(TEXT_AREA.nRight);
        PlainZones sExpected;
        int32_t nPenY = 0;
        for (int nFloat = 0; nFloat < 80; ++nFloat) {
            const Room sArea{static_cast<int32_t>(Below(60)), TEXT_AREA.nRight};
            const Side eSide = Below(2) == 0 ? Side::LEFT : Side::RIGHT;
            // One width in eight is drawn from 0 to 699, so that some are too wide for any row;
            // heights include 0.
            const ItemSize sSize{Below(Below(8) == 0 ? 700 : 200), Below(150)};
            const FloatZoneList::Row sRow = sZones.FindRoomOver(nPenY, sSize.cx, sSize.cy, sArea);
            // Stops at the first difference, since later floats would be placed from a wrong
            // answer.
            ASSERT_EQ(sRow, sExpected.FindRoomOver(nPenY, sSize, sArea))
                << "round " << nRound << ", float " << nFloat;

            const auto nWidth = static_cast<int32_t>(sSize.cx);
            // A right float wider than the room starts at the area's left edge instead of left of
            // it.
            const _POINT sAt{eSide == Side::LEFT
                                 ? sRow.sRoom.nLeft
                                 : std::max(sArea.nLeft, sRow.sRoom.nRight - nWidth),
                             sRow.nY};
            sZones.AddZone(eSide, {sAt, sSize});
            sExpected.Add(eSide, {sAt, sSize});
            // In round 0 the step is always 0 and the floats pile up from one row; in round 39 it
            // is up to 195, and many zones are passed and removed.
            nPenY += static_cast<int32_t>(Below(1 + nRound * 5));
            // PlainZones keeps its zones, so agreement also shows that removing these changes no
            // answer from the new row on.
            sZones.RemoveAllZonesAbove(nPenY);
        }
    }
}
