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

    /// Null for a size that no block can have.
    [[nodiscard]] void* Allocate(size_t nSize);
    void Free(void* pvBlock);

    [[nodiscard]] size_t GetBytesInUse() const { return nBytesInUse; }

    /// Whether more bytes are in use than the setting LowMemTriggerSizeInK allows.
    [[nodiscard]] bool IsLowMemory();

    void ReportUsage(std::ostream& sOut) const;

private:
    static constexpr size_t NUMBER_OF_POOLS = (MAX_POOLED_SIZE + 1) / 4 + 1;

    void* AllocateOversized(size_t nSize);
    void FreeOversized(void* pvBlock);

    std::array<std::unique_ptr<AllGoTogetherAllocator>, NUMBER_OF_POOLS> apsAllocators;
    size_t nOversizedBytes = 0;
    size_t nBytesInUse = 0;
    int64_t nLowMemoryTrigger = 0; ///< 0 until it is read.
};

/// The allocator of the process. It outlives every other static object.
ARTICLE_API ArtAllocator& GetArtAllocator();
