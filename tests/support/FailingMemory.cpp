/*
 * Replaces the global operator new and delete with malloc and free, so that a chosen allocation
 * can be made to fail. The forms of new replaced here all go through TakeMemory, which counts the
 * request and compares it with the threshold that a MemoryFailure sets. A MemoryRespite bypasses
 * both. The state is plain globals without a lock.
 */
#include "support/FailingMemory.h"

#include <cstdlib>
#include <new>

namespace {

size_t nAllocations = 0;
/// Counted from the start of the process; 0 while none is to fail.
size_t nFailingAllocation = 0;
bool bInRespite = false;

void* TakeMemory(size_t nSize) noexcept {
    if (bInRespite)
        return std::malloc(nSize == 0 ? 1 : nSize);
    ++nAllocations;
    if (nFailingAllocation != 0 && nAllocations >= nFailingAllocation)
        return nullptr;
    // malloc may answer null for zero bytes, which would look like a failure, so one byte is asked
    // for instead.
    return std::malloc(nSize == 0 ? 1 : nSize);
}

void* TakeMemoryOrThrow(size_t nSize) {
    if (void* pvMemory = TakeMemory(nSize))
        return pvMemory;
    throw std::bad_alloc();
}

} // namespace

size_t GetAllocationCount() {
    return nAllocations;
}

MemoryFailure::MemoryFailure(size_t nNth) {
    // After 10 allocations, an nNth of 1 sets the threshold to 11: the next request raises the
    // count to 11 and fails, as do later ones.
    nFailingAllocation = nAllocations + nNth;
}

MemoryFailure::~MemoryFailure() {
    nFailingAllocation = 0;
}

MemoryRespite::MemoryRespite() : bWasInRespite(bInRespite) {
    bInRespite = true;
}

MemoryRespite::~MemoryRespite() {
    bInRespite = bWasInRespite;
}

void* operator new(size_t nSize) {
    return TakeMemoryOrThrow(nSize);
}
void* operator new[](size_t nSize) {
    return TakeMemoryOrThrow(nSize);
}
void* operator new(size_t nSize, const std::nothrow_t& /*sTag*/) noexcept {
    return TakeMemory(nSize);
}
void* operator new[](size_t nSize, const std::nothrow_t& /*sTag*/) noexcept {
    return TakeMemory(nSize);
}
void operator delete(void* pvMemory) noexcept {
    std::free(pvMemory);
}
void operator delete[](void* pvMemory) noexcept {
    std::free(pvMemory);
}
void operator delete(void* pvMemory, size_t /*nSize*/) noexcept {
    std::free(pvMemory);
}
void operator delete[](void* pvMemory, size_t /*nSize*/) noexcept {
    std::free(pvMemory);
}
void operator delete(void* pvMemory, const std::nothrow_t& /*sTag*/) noexcept {
    std::free(pvMemory);
}
void operator delete[](void* pvMemory, const std::nothrow_t& /*sTag*/) noexcept {
    std::free(pvMemory);
}
