#include "ArticleBase/Foundation/ArtAllocator.h"

#include "ArticleBase/Foundation/ArtAlloc.h"
#include "HostLibs/Settings/ZProf.h"
#include "Platform/Assert.h"
#include "Platform/Sanitizer.h"

#include <cstring>
#include <new>
#include <ostream>

namespace {

constexpr int DEFAULT_TRIGGER_IN_K = 2048;

/// An oversized block counts with its length and its id.
constexpr size_t OVERSIZED_OVERHEAD = sizeof(uint32_t) + 1;
constexpr size_t MAX_SIZE = INT32_MAX - ART_ALIGNMENT;

[[gnu::init_priority(101)]] ArtAllocator sProcessAllocator;

std::byte& IdOf(void* pvBlock) {
    return static_cast<std::byte*>(pvBlock)[-1];
}

/// A block of the heap, with a note of type T before its id byte.
template <class T>
class HeapBlock {
public:
    static void* Make(size_t nSize, T sNote) {
        std::byte* psBlock = static_cast<std::byte*>(::operator new(HEADER + nSize)) + HEADER;
        std::memcpy(psBlock - 1 - NOTE, &sNote, NOTE);
        return psBlock;
    }

    /// Answers the note.
    static T Free(void* pvBlock) {
        auto* psBlock = static_cast<std::byte*>(pvBlock);
        T sNote;
        std::memcpy(&sNote, psBlock - 1 - NOTE, NOTE);
        ::operator delete(psBlock - HEADER);
        return sNote;
    }

private:
    static constexpr size_t NOTE = sizeof(T);
    static constexpr size_t HEADER = (NOTE / ART_ALIGNMENT + 1) * ART_ALIGNMENT;
};

} // namespace

void* ArtAllocator::Allocate(size_t nSize) {
    if (sRequests.CountAndFail())
        return nullptr;
    try {
        return nSize > MAX_POOLED_SIZE ? AllocateOversized(nSize) : AllocatePooled(nSize);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void ArtAllocator::Free(void* pvBlock) {
    const auto nId = static_cast<uint8_t>(IdOf(pvBlock));
    if (nId == OVERSIZED_ID)
        return FreeOversized(pvBlock);

    if constexpr (Platform::HEAP_IS_WATCHED)
        pvBlock = HeapBlock<void*>::Free(pvBlock);
    ART_ASSERT(apsAllocators[nId]);
    nBytesInUse -= apsAllocators[nId]->GetBlockSize();
    apsAllocators[nId]->Free(pvBlock);
}

void* ArtAllocator::AllocatePooled(size_t nSize) {
    const size_t nAllocatorId = (nSize + 1) / 4;
    auto& psPool = apsAllocators[nAllocatorId];
    if (!psPool)
        psPool = std::make_unique<AllGoTogetherAllocator>(4 * nAllocatorId + 4);

    void* pvBlock = psPool->Alloc();
    // A pool would hide overruns, leaks and uses after free from the sanitizer. So the pool's block
    // only keeps the books, and the caller gets one that is poisoned as soon as it is freed.
    if constexpr (Platform::HEAP_IS_WATCHED) {
        try {
            pvBlock = HeapBlock<void*>::Make(nSize, pvBlock);
        } catch (const std::bad_alloc&) {
            psPool->Free(pvBlock);
            throw;
        }
    }
    nBytesInUse += psPool->GetBlockSize();
    IdOf(pvBlock) = static_cast<std::byte>(nAllocatorId);
    return pvBlock;
}

void* ArtAllocator::AllocateOversized(size_t nSize) {
    if (nSize > MAX_SIZE)
        return nullptr;
    const auto nTotal = static_cast<uint32_t>(nSize + OVERSIZED_OVERHEAD);
    void* pvBlock = HeapBlock<uint32_t>::Make(nSize, nTotal);
    IdOf(pvBlock) = std::byte{OVERSIZED_ID};
    nOversizedBytes += nTotal;
    nBytesInUse += nTotal;
    return pvBlock;
}

void ArtAllocator::FreeOversized(void* pvBlock) {
    const uint32_t nTotal = HeapBlock<uint32_t>::Free(pvBlock);
    nOversizedBytes -= nTotal;
    nBytesInUse -= nTotal;
}

bool ArtAllocator::IsLowMemory() {
    if (nLowMemoryTrigger == 0) {
        nLowMemoryTrigger =
            int64_t{1024} * ZProf().GetInt("Article", "LowMemTriggerSizeInK", DEFAULT_TRIGGER_IN_K);
    }
    return std::cmp_greater(nBytesInUse, nLowMemoryTrigger);
}

void ArtAllocator::ReportUsage(std::ostream& sOut) const {
    size_t nPoolBytes = 0;
    for (const auto& psPool : apsAllocators) {
        if (psPool)
            nPoolBytes += psPool->GetBytesAllocated();
    }
    sOut << "\n\n\nTotal Bytes Allocated: " << nPoolBytes
         << "\nTotal Bytes In Use: " << nBytesInUse - nOversizedBytes
         << "\n\n\nTotal bytes in oversized allocations (default handler - not in total): "
         << nOversizedBytes;
}

ArtAllocator& GetArtAllocator() {
    return sProcessAllocator;
}

void* ArtAllocate(size_t nSize, double /*fUnused*/) {
    return sProcessAllocator.Allocate(nSize);
}

void ArtFree(void* pvBlock) {
    sProcessAllocator.Free(pvBlock);
}
