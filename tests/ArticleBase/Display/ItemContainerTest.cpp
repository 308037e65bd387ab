/*
 * Checks a display list that keeps its entries sorted by their tops and answers lookups by
 * position, area and item. Boxes are placed by hand first, with answers that can be worked out,
 * and then at random, where each lookup is compared with a plain scan of the entries. Other tests
 * cover drawing under a clip, nested lists, page breaks and a root list that shows the entries of
 * several sections. The sections keep their own coordinates, while the root shifts them to stand
 * one below the other.
 */
#include "PlainList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <random>

namespace {

using Items = std::vector<const DisplayableItem*>;

Items ItemsIn(const ItemContainer& sList, const RECTANGLE& sArea) {
    Items apsItems;
    for (const ItemAndPosition& sEntry : sList.FindEntriesIn(sArea))
        apsItems.push_back(&sEntry.GetItem());
    return apsItems;
}

/// What the list's lookups answer must be what looking at every entry does.
void ExpectLookupsMatchAScan(const ItemContainer& sList, const RECTANGLE& sArea) {
    Items apsMeeting;
    for (size_t nIndex = 0; nIndex < sList.GetNumberOfEntries(); ++nIndex) {
        const ItemAndPosition sEntry = sList.GetEntry(nIndex);
        if (sEntry.GetDisplayRect().Intersects(sArea))
            apsMeeting.push_back(&sEntry.GetItem());
        ASSERT_EQ(sList.FindIndexOf(sEntry.GetItem()), nIndex);
        // The lookups rely on this order, so it is checked along with their answers.
        if (nIndex > 0) {
            ASSERT_LE(sList.GetEntry(nIndex - 1).GetDisplayPoint().Y, sEntry.GetDisplayPoint().Y);
        }
    }
    ASSERT_EQ(ItemsIn(sList, sArea), apsMeeting);
}

} // namespace

TEST(ItemContainer, KeepsItsEntriesInOrderOfTheirTops) {
    PlainList sList;
    const Box& sTop = sList.AddBox({0, 0}, {10, 10});
    const Box& sMiddle = sList.AddBox({0, 20}, {10, 10});
    const Box& sBottom = sList.AddBox({0, 40}, {10, 10});
    const Box& sInserted = sList.AddBox({0, 20}, {10, 10});
    const Box& sAppended = sList.AddBox({0, 40}, {10, 10});
    const Box& sLarge = sList.AddBox({5, 20}, {300, 100});

    // An entry whose top equals the last one's goes behind it, as sAppended does. One that ties
    // further up goes in front of its equals, so sLarge, added last, precedes sInserted and
    // sMiddle.
    EXPECT_EQ(ItemsIn(sList, {0, 0, 999, 999}),
              (Items{&sTop, &sLarge, &sInserted, &sMiddle, &sBottom, &sAppended}));
    EXPECT_EQ(sList.GetSize(), (ItemSize{305, 120}));
    EXPECT_EQ(sList.GetItemAt({7, 25}), &sMiddle) << "the first placed wins";

    EXPECT_EQ(sList.FindIndexAtY(-5), 0U);
    // FindIndexAtY gives the last entry whose top is not below the row, here sMiddle at 20, and
    // the first entry for a row above them all. FindFirstIndexFromY gives the first entry whose
    // top is at or below the row.
    EXPECT_EQ(sList.FindIndexAtY(39), 3U);
    EXPECT_EQ(sList.FindFirstIndexFromY(21), 4U);
    EXPECT_EQ(sList.FindFirstIndexFromY(41), std::nullopt);

    sList.RemoveAll();
    // Emptying the list resets its height but keeps the width it had reached.
    EXPECT_EQ(sList.GetSize(), (ItemSize{305, 0}));
    EXPECT_EQ(sList.FindIndexAtY(0), std::nullopt);
}

TEST(ItemContainer, DrawsWhatMeetsTheClipEvenIfThatIsOnePixelHigh) {
    PlainList sList;
    const Box& sAbove = sList.AddBox({0, 0}, {10, 30});
    const Box& sClipped = sList.Add(ArtNew<Box>(ItemSize{100, 100}, true), {20, 10});
    const Box& sPlain = sList.AddBox({0, 30}, {10, 10});
    const Box& sBelow = sList.AddBox({0, 31}, {10, 10});

    sList.DisplayClipped({1000, 2000}, {0, 30, 49, 30});
    EXPECT_FALSE(sAbove.sDrawnAt || sBelow.sDrawnAt);
    EXPECT_EQ(sPlain.sDrawnAt, (_POINT{1000, 2030}));
    EXPECT_EQ(sClipped.sDrawnAt, (_POINT{1020, 2010}));
    // The clip in the item's own coordinates: 30 - 10 = 20 and 49 - 20 = 29, while the left edge,
    // 0 - 20, is held at 0.
    EXPECT_EQ(sClipped.sDrawnClip, RECTANGLE(0, 20, 29, 20));
}

TEST(ItemContainer, HitsAndRepaintsThroughNestedLists) {
    auto psInner = ArtNew<PlainList>();
    Box& sBox = psInner->AddBox({10, 20}, {10, 10});
    PlainList sOuter;
    PlainList& sInner = sOuter.Add(std::move(psInner), {100, 200});

    EXPECT_EQ(sOuter.FindItemAt({119, 229}), &sBox);
    EXPECT_EQ(sOuter.FindItemAt({109, 229}), nullptr);
    EXPECT_EQ(sOuter.GetItemAt({119, 229}), &sInner);

    RepaintRequests sRequests;
    sOuter.SetContainer(&sRequests);
    sInner.InvalidateItem(sBox, {0, 0, 9, 9});
    // sBox is not a direct entry of sOuter, so this call passes nothing on. The single request
    // comes from sInner, shifted by 10 + 100 and 20 + 200.
    sOuter.InvalidateItem(sBox, {0, 0, 9, 9});
    EXPECT_EQ(sRequests.asRects, std::vector{RECTANGLE(110, 220, 119, 229)});
}

TEST(ItemContainer, FindsTheNearestEntryWithinABand) {
    PlainList sList;
    const Box& sFirst = sList.AddBox({0, 0}, {10, 10});
    sList.AddBox({0, 14}, {10, 0});
    const Box& sSecond = sList.AddBox({0, 19}, {10, 10});
    const auto Nearest = [&](int32_t nY) {
        const auto sEntry = sList.FindNearestItemAndPosition({5, nY});
        return sEntry ? &sEntry->GetItem() : nullptr;
    };
    EXPECT_EQ(Nearest(-3), &sFirst);
    // Row 14 is five rows from sFirst's last row 9 and five from sSecond's top 19, and the tie
    // goes to the first. The entry of height 0 at that very row is passed over.
    EXPECT_EQ(Nearest(14), &sFirst);
    EXPECT_EQ(Nearest(1023), &sSecond);
    EXPECT_EQ(Nearest(1024), nullptr);
}

TEST(ItemContainer, BreaksAPageAtTheEntryThatItWouldCut) {
    EXPECT_EQ(PlainList().FindPageBreak(0, 200), 0);
    const struct {
        int32_t nTopOfCutEntry, nExpected;
    } asCases[] = {{100, 100}, {41, 41}, {40, 199}, {199, 199}, {300, 199}};
    // The break moves up to the top of the entry that crosses row 200, but not as high as row 40.
    // In that case the page ends at its last row, 199, and the entry is cut.
    for (const auto& sCase : asCases) {
        PlainList sList;
        sList.AddBox({0, 0}, {10, 30});
        sList.AddBox({0, sCase.nTopOfCutEntry}, {10, 250});
        EXPECT_EQ(sList.FindPageBreak(0, 200), sCase.nExpected) << sCase.nTopOfCutEntry;
    }
}

TEST(ItemContainer, ShowsOtherListsAboveAndBelowItsOwnContent) {
    PlainList sFirst;
    PlainList sSecond;
    PlainList sThird;
    const Box& sWide = sFirst.AddBox({0, 5}, {500, 295});
    const Box& sMiddle = sSecond.AddBox({0, 0}, {10, 40});
    const Box& sLast = sThird.AddBox({3, 0}, {10, 10});

    // The root must not own its items: the sections above own the same boxes and would destroy
    // them a second time.
    PlainList sRoot(false);
    sRoot.AppendContainer(sSecond);
    sRoot.PrependContainer(sFirst);
    sRoot.AppendContainer(sThird);

    EXPECT_EQ(sRoot.GetSize(), (ItemSize{500, 350}));
    sRoot.Display({});
    // The prepended list is 5 + 295 = 300 high, so the next one starts at 300 and the last at 300
    // + 40 = 340.
    EXPECT_EQ(sWide.sDrawnAt, (_POINT{0, 5}));
    EXPECT_EQ(sMiddle.sDrawnAt, (_POINT{0, 300}));
    EXPECT_EQ(sLast.sDrawnAt, (_POINT{3, 340}));
    EXPECT_EQ(sThird.GetItemAt({3, 0}), &sLast);
}

TEST(ItemContainer, LookupsHoldForAnyPlacementsAndHeights) {
    std::minstd_rand sRandom(1);
    const auto Below = [&](uint32_t nLimit) { return static_cast<int32_t>(sRandom() % nLimit); };

    // With the last of these, the heights add up to far more than a position can hold.
    for (const uint32_t nTallest : {30U, 3000U, 2000000000U}) {
        const auto Check = [&](const ItemContainer& sList) {
            // The added 1 keeps the divisor in Below from being 0 when the content has no height.
            const _POINT sCorner{Below(100), Below(sList.GetContentHeight() + 1)};
            ExpectLookupsMatchAScan(sList, RECTANGLE(sCorner, {30, uint32_t(Below(50) + 1)}));
        };
        std::deque<PlainList> asSections(20);
        PlainList sRoot(false);
        for (PlainList& sSection : asSections) {
            for (int32_t nRow = 0; nRow < 30; ++nRow) {
                const auto nHeight = uint32_t(Below(Below(8) == 0 ? nTallest : 12));
                // Tops vary by up to 59 around steps of 10, so a later row often lands above an
                // earlier one and has to be inserted rather than appended.
                sSection.AddBox({Below(100), nRow * 10 + Below(60)}, {20, nHeight});
                if (Below(4) == 0)
                    Check(sSection);
            }
            if (Below(2) == 0)
                sRoot.AppendContainer(sSection);
            else
                sRoot.PrependContainer(sSection);
            if (Below(8) == 0)
                sRoot.Compact();
            for (int nTimes = 0; nTimes < 3; ++nTimes)
                Check(sRoot);
        }
        EXPECT_EQ(sRoot.GetNumberOfEntries(), 600U);
    }
}

TEST(ItemContainer, HoldsAnEntryOfAnyHeight) {
    PlainList sList;
    const Box& sTall = sList.AddBox({0, 100}, {10, UINT32_MAX});
    // 100 + UINT32_MAX does not fit a position, so the height stops at INT32_MAX.
    EXPECT_EQ(sList.GetContentHeight(), uint32_t{INT32_MAX});
    EXPECT_EQ(sList.GetItemAt({0, 2000000000}), &sTall);
}
