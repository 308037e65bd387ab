/*
 * Checks how memory requests are sorted into small blocks, served from 2048-byte chunks, and
 * oversized ones, and how both are counted, reported and freed. The first tests work on allocators
 * of their own, the middle ones go through ArtNew and ArtPtr, and the last drives the pool for a
 * single block size with random allocations and frees.
 */
#include "ArticleBase/Foundation/ArtAllocator.h"

#include "ArticleBase/Foundation/ArtAlloc.h"
#include "support/TestProfile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <sstream>

namespace {

bool IsAligned(const void* pvBlock) {
    return reinterpret_cast<uintptr_t>(pvBlock) % ART_ALIGNMENT == 0;
}

} // namespace

TEST(ArtAllocator, SortsRequestsIntoSizeClasses) {
    // A small request grows by 2 bytes and is rounded up to a multiple of 4; its class is that
    // size divided by 4, less 1. So 3 becomes 8 in class 1, and 202 becomes 204 in class 50.
    // Beyond that the class is 255 and 5 bytes are added: 203 counts as 208.
    const struct {
        size_t nSize;
        uint8_t nId;
        size_t nCounted;
    } asCases[] = {{0, 0, 4}, {2, 0, 4}, {3, 1, 8}, {202, 50, 204}, {203, 255, 208}};

    ArtAllocator sAllocator;
    for (const auto& sCase : asCases) {
        auto* pnBlock = static_cast<uint8_t*>(sAllocator.Allocate(sCase.nSize));
        EXPECT_TRUE(IsAligned(pnBlock)) << sCase.nSize;
        // The class is kept in the byte just before the block, where Free can find it.
        EXPECT_EQ(pnBlock[-1], sCase.nId) << sCase.nSize;
        EXPECT_EQ(sAllocator.GetBytesInUse(), sCase.nCounted) << sCase.nSize;
        sAllocator.Free(pnBlock);
    }
    EXPECT_EQ(sAllocator.GetBytesInUse(), 0U);
    // Adding the overhead to these sizes would wrap around, in 64 and in 32 bits, to a tiny
    // number. They must be refused instead.
    EXPECT_EQ(sAllocator.Allocate(SIZE_MAX - 2), nullptr);
    EXPECT_EQ(sAllocator.Allocate(UINT32_MAX - 2), nullptr);
}

TEST(ArtAllocator, ReportsItsUsageAndLowMemory) {
    const TestProfile sProfile("[Article]\nLowMemTriggerSizeInK=1\n");
    ArtAllocator sAllocator;
    void* pvSmall = sAllocator.Allocate(10);
    EXPECT_FALSE(sAllocator.IsLowMemory());
    void* pvLarge = sAllocator.Allocate(1008);
    // 12 bytes for the small block and 1013 for the large one make 1025, just over the limit of
    // 1024.
    EXPECT_TRUE(sAllocator.IsLowMemory());

    std::ostringstream sReport;
    sAllocator.ReportUsage(sReport);
    EXPECT_EQ(sReport.str(),
              "\n\n\nTotal Bytes Allocated: 2048\nTotal Bytes In Use: 12\n\n\n"
              "Total bytes in oversized allocations (default handler - not in total): 1013");
    sAllocator.Free(pvSmall);
    sAllocator.Free(pvLarge);
}

TEST(ArtAllocator, LetsTheSanitizerSeeAUseAfterFree) {
    auto psNumber = ArtNew<int>(1);
    volatile int* pnFreed = psNumber.get();
    psNumber.reset();
    // Asks for the same size again while the old pointer is still held. If the freed memory were
    // handed out at once, the write below would hit a live object and go unnoticed.
    const auto psNext = ArtNew<int>(2);
    EXPECT_DEATH(*pnFreed = 3, "heap-use-after-free");
}

TEST(ArtAllocator, FreesAnObjectThroughAnyOfItsBases) {
    struct First {
        virtual ~First() = default;
    };
    struct Second {
        virtual ~Second() = default;
    };
    struct Both : First, Second {};

    const size_t nBefore = GetArtAllocator().GetBytesInUse();
    // The Second part does not begin where the object begins, so the pointer to free is not the
    // one that was allocated. The block must still be found and its bytes given back.
    ArtPtr<Second>(ArtNew<Both>()).reset();
    EXPECT_EQ(GetArtAllocator().GetBytesInUse(), nBefore);
}

TEST(AllGoTogetherAllocator, KeepsBlocksApartAndReturnsAllChunksButOne) {
    std::mt19937 sRandom(1);
    for (size_t nBlockSize = 4; nBlockSize <= 204; nBlockSize += 4) {
        AllGoTogetherAllocator sPool(nBlockSize);
        std::vector<std::pair<char*, char>> asBlocks;
        const auto FreeOne = [&] {
            std::swap(asBlocks[sRandom() % asBlocks.size()], asBlocks.back());
            const auto [pacBlock, cFill] = asBlocks.back();
            // The fill covers the byte before the block and the usable bytes, nBlockSize - 1 in
            // all. A changed byte means that two blocks overlap or that the pool wrote into a
            // block in use.
            EXPECT_EQ(std::string(pacBlock - 1, nBlockSize - 1),
                      std::string(nBlockSize - 1, cFill));
            sPool.Free(pacBlock);
            asBlocks.pop_back();
        };

        for (int nStep = 0; nStep < 2000; ++nStep) {
            auto* pacBlock = static_cast<char*>(sPool.Alloc());
            ASSERT_TRUE(IsAligned(pacBlock));
            std::memset(pacBlock - 1, nStep, nBlockSize - 1);
            asBlocks.emplace_back(pacBlock, static_cast<char>(nStep));
            if (sRandom() % 3 == 0)
                FreeOne();
        }
        const size_t nPerChunk = 2048 / nBlockSize;
        // Allows two chunks beyond the full ones, so places freed at random must be used again
        // before new chunks are taken.
        EXPECT_LE(sPool.GetBytesAllocated() / 2048, asBlocks.size() / nPerChunk + 2);
        while (!asBlocks.empty())
            FreeOne();
        EXPECT_EQ(sPool.GetBytesAllocated(), 2048U);
    }
}
