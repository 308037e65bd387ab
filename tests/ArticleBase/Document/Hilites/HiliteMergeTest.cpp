/*
 * Checks the merging of highlight runs against a slow model that decides the colour of each offset
 * by itself. Random lists go through both and must give equal results, so the model must also join
 * its runs in the same way. Two further tests cover what the model cannot reach with its few
 * offsets: the end of the 32-bit range and very long lists.
 */
#include "ArticleBase/Document/Hilites/HiliteMerge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

/// The merge as its contract reads, one offset at a time, over offsets below nLimit.
HiliteRangeList MergeByOffset(const HiliteRangeList& sStored, const HiliteRangeList& sShown,
                              const HiliteRangeList& sChanged, uint64_t nShownEnd,
                              uint32_t nLimit) {
    // The first run that holds the offset wins: of {0, 5, 1} and {3, 9, 2}, offset 4 gets 1 and
    // offset 7 gets 2. A run with R1 above R2 holds nothing, and 0 means no colour.
    const auto GetColorAt = [](const HiliteRangeList& sRanges, uint32_t nOffset) -> uint32_t {
        const auto psFirst = std::ranges::find_if(sRanges, [&](const HiliteRange& sRange) {
            return sRange.R1 <= nOffset && nOffset <= sRange.R2;
        });
        return psFirst != sRanges.end() ? psFirst->T : 0;
    };
    HiliteRangeList sMerged;
    for (uint32_t nOffset = 0; nOffset < nLimit; ++nOffset) {
        const uint32_t nChanged = GetColorAt(sChanged, nOffset);
        // Only a difference between shown and changed counts as the reader's doing. Stored 3,
        // shown 3 and changed 0 erases the colour; stored 2, shown 0 and changed 0 keeps the 2,
        // which the reader never saw.
        const bool bByReader = nOffset < nShownEnd && GetColorAt(sShown, nOffset) != nChanged;
        const uint32_t nColor = bByReader ? nChanged : GetColorAt(sStored, nOffset);
        if (nColor == 0)
            continue;
        // Neighbours of one colour become one run, so equal colourings give equal lists.
        if (!sMerged.empty() && sMerged.back().T == nColor && sMerged.back().R2 + 1 == nOffset)
            sMerged.back().R2 = nOffset;
        else
            sMerged.push_back({nOffset, nOffset, nColor});
    }
    return sMerged;
}

// Few offsets make the random runs overlap often.
constexpr uint32_t OFFSETS = 60;

/// Runs in any order, over each other, some empty or without a colour, as a damaged file may give.
HiliteRangeList MakeAnyRuns(std::mt19937& sRandom) {
    std::uniform_int_distribution<uint32_t> sOffset(0, OFFSETS - 1);
    std::uniform_int_distribution<uint32_t> sColor(0, 4);
    HiliteRangeList sRanges(std::uniform_int_distribution<size_t>(0, 8)(sRandom));
    for (HiliteRange& sRange : sRanges)
        sRange = {sOffset(sRandom), sOffset(sRandom), sColor(sRandom)};
    return sRanges;
}

/// Ordered runs that do not overlap, as a cell gives them.
HiliteRangeList MakeOrderedRuns(std::mt19937& sRandom) {
    HiliteRangeList sRanges;
    std::uniform_int_distribution<uint32_t> sStep(1, 9);
    std::uniform_int_distribution<uint32_t> sColor(1, 4);
    for (uint32_t nFrom = sStep(sRandom); nFrom < OFFSETS; nFrom += sStep(sRandom)) {
        const uint32_t nTo = std::min(nFrom + sStep(sRandom) - 1, OFFSETS - 1);
        sRanges.push_back({nFrom, nTo, sColor(sRandom)});
        // The loop adds a step of at least 1 to this, so runs never touch: after 3 to 6 the next
        // begins at 8 or later.
        nFrom = nTo + 1;
    }
    return sRanges;
}

TEST(HiliteMerge, GivesEachOffsetTheColourThatTheReaderOrTheFileGaveIt) {
    std::mt19937 sRandom(20261229);
    for (int nCase = 0; nCase < 5000; ++nCase) {
        const HiliteRangeList sStored = MakeAnyRuns(sRandom);
        const HiliteRangeList sShown = MakeOrderedRuns(sRandom);
        const HiliteRangeList sChanged = MakeOrderedRuns(sRandom);
        const uint64_t nShownEnd = std::uniform_int_distribution<uint64_t>(0, OFFSETS)(sRandom);
        ASSERT_EQ(MergeHilites(sStored, sShown, sChanged, nShownEnd),
                  MergeByOffset(sStored, sShown, sChanged, nShownEnd, OFFSETS))
            << "case " << nCase;
        // Joining equals a merge in which nothing was shown: a changed colour wins wherever there
        // is one, and the stored one stays elsewhere.
        ASSERT_EQ(JoinHilites(sStored, sChanged),
                  MergeByOffset(sStored, {}, sChanged, UINT64_MAX, OFFSETS))
            << "case " << nCase;
    }
}

// One past the last offset does not fit in 32 bits: R2 + 1 would be 0. The end of the shown part
// is a 64-bit number for the same reason.
TEST(HiliteMerge, ReachesTheLastOffset) {
    const HiliteRangeList sAll = {{0, UINT32_MAX, 2}};
    EXPECT_EQ(MergeHilites(sAll, {}, {}, UINT64_MAX), sAll);
    EXPECT_EQ(JoinHilites({}, sAll), sAll);
}

// A damaged file may hold a great many runs on top of each other: laying them over each other
// must not take the square of their number.
TEST(HiliteMerge, LaysManyRunsOnTopOfEachOtherOnce) {
    HiliteRangeList sStored;
    for (uint32_t nRun = 0; nRun < 50'000; ++nRun)
        sStored.push_back({nRun * 2, nRun * 2, 1});
    for (uint32_t nRun = 0; nRun < 50'000; ++nRun)
        sStored.push_back({0, 100'000, 3});
    const HiliteRangeList sMerged = MergeHilites(sStored, {}, {{1, 1, 4}}, 2);
    // The single runs come first and keep the even offsets up to 99,998, with colour 3 between
    // them. That makes 99,999 runs of one offset, and 99,999 and 100,000 join into the last.
    ASSERT_EQ(sMerged.size(), 100'000u);
    EXPECT_EQ(sMerged[1], (HiliteRange{1, 1, 4}));
    EXPECT_EQ(sMerged.back(), (HiliteRange{99'999, 100'000, 3}));
}

} // namespace
