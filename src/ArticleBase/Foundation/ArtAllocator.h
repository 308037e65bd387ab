#pragma once

#include "ArticleBase/Foundation/AllGoTogetherAllocator.h"
#include "Platform/Export.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>

/// The allocator behind every engine object. Small requests are served from pools of equal blocks,
/// larger ones from the heap; the byte before each address says which.
///
/// The figures count a block at the size of its class, whatever its alignment adds, so they are
/// the same on every machine.
class ARTICLE_API ArtAllocator {
public:
    static constexpr size_t MAX_POOLED_SIZE = 202;
    static constexpr uint8_t OVERSIZED_ID = 255;

    ArtAllocator() = default;
    ArtAllocator(const ArtAllocator&) = delete;
    ArtAllocator& operator=(const ArtAllocator&) = delete;

    /// Null for a size that no block can have, or when memory has run out.
    [[nodiscard]] void* Allocate(size_t nSize);
    void Free(void* pvBlock);

    [[nodiscard]] size_t GetBytesInUse() const { return nBytesInUse; }

    /// Whether more bytes are in use than the setting LowMemTriggerSizeInK allows.
    [[nodiscard]] bool IsLowMemory();

    void ReportUsage(std::ostream& sOut) const;

    /// For tests of low memory, which reach it through GetArtAllocator: counted from now, the nth
    /// request and all that follow it answer null. 0 lets every request succeed again.
    void FailFrom(size_t nNth) { nFailingRequest = nNth == 0 ? 0 : nRequests + nNth; }
    /// The requests made since the process started, the failed ones included.
    [[nodiscard]] size_t GetRequestCount() const { return nRequests; }

private:
    static constexpr size_t NUMBER_OF_POOLS = (MAX_POOLED_SIZE + 1) / 4 + 1;

    void* AllocatePooled(size_t nSize);
    void* AllocateOversized(size_t nSize);
    void FreeOversized(void* pvBlock);

    std::array<std::unique_ptr<AllGoTogetherAllocator>, NUMBER_OF_POOLS> apsAllocators;
    size_t nOversizedBytes = 0;
    size_t nBytesInUse = 0;
    int64_t nLowMemoryTrigger = 0; ///< 0 until it is read.
    size_t nRequests = 0;
    size_t nFailingRequest = 0; ///< 0 while none is to fail.
};

/// The allocator of the process. It outlives every other static object.
ARTICLE_API ArtAllocator& GetArtAllocator();
