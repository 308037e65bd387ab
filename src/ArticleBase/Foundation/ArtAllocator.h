#pragma once

#include "ArticleBase/Foundation/AllGoTogetherAllocator.h"
#include "Platform/Export.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>

/// Counts requests for memory and, for tests of low memory, makes those from a chosen one on fail.
class RequestCounter {
public:
    /// Counted from now, the nth request and all that follow it fail. 0 lets every one succeed.
    void FailFrom(size_t nNth) { nFailing = nNth == 0 ? 0 : nCount + nNth; }
    /// The requests made since the process started, the failed ones included.
    [[nodiscard]] size_t GetCount() const { return nCount; }
    /// Counts one more request, and says whether it is to fail.
    [[nodiscard]] bool CountAndFail() {
        ++nCount;
        return nFailing != 0 && nCount >= nFailing;
    }

private:
    size_t nCount = 0;
    size_t nFailing = 0; ///< 0 while none is to fail.
};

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
    void FailFrom(size_t nNth) { sRequests.FailFrom(nNth); }
    /// The requests made since the process started, the failed ones included.
    [[nodiscard]] size_t GetRequestCount() const { return sRequests.GetCount(); }

    /// The same for the library's own standard operator new, where it has one: it counts its
    /// requests here, so that a test reaches them without an export of their own.
    [[nodiscard]] RequestCounter& GetStandardRequests() { return sStandardRequests; }

private:
    static constexpr size_t NUMBER_OF_POOLS = (MAX_POOLED_SIZE + 1) / 4 + 1;

    void* AllocatePooled(size_t nSize);
    void* AllocateOversized(size_t nSize);
    void FreeOversized(void* pvBlock);

    std::array<std::unique_ptr<AllGoTogetherAllocator>, NUMBER_OF_POOLS> apsAllocators;
    size_t nOversizedBytes = 0;
    size_t nBytesInUse = 0;
    int64_t nLowMemoryTrigger = 0; ///< 0 until it is read.
    RequestCounter sRequests;
    RequestCounter sStandardRequests;
};

/// The allocator of the process. It outlives every other static object.
ARTICLE_API ArtAllocator& GetArtAllocator();
