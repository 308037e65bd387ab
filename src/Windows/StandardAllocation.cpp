// The library's own operator new and delete. They go to the C runtime as the C++ runtime's do, so
// that a block may be freed on either side of the DLL. Only a build with tests can make them fail.
// The aligned forms are left to the C++ runtime.

#include "Windows/StandardAllocation.h"

#include <cstdlib>
#include <new>

namespace {

#ifdef ARTICLE_FAILING_ALLOCATIONS
size_t nRequests = 0;
size_t nFailingRequest = 0; ///< 0 while none is to fail.

bool MustFail() {
    return ++nRequests >= nFailingRequest && nFailingRequest != 0;
}
#else
constexpr bool MustFail() {
    return false;
}
#endif

void* AllocateOrNull(size_t nSize) noexcept {
    return MustFail() ? nullptr : std::malloc(nSize == 0 ? 1 : nSize);
}

void* Allocate(size_t nSize) {
    for (;;) {
        if (void* pvBlock = AllocateOrNull(nSize))
            return pvBlock;
        const std::new_handler psHandler = std::get_new_handler();
        if (!psHandler)
            throw std::bad_alloc();
        psHandler();
    }
}

} // namespace

#ifdef ARTICLE_FAILING_ALLOCATIONS
void FailStandardAllocationsFrom(size_t nNth) {
    nFailingRequest = nNth == 0 ? 0 : nRequests + nNth;
}

size_t GetStandardAllocationCount() {
    return nRequests;
}
#endif

void* operator new(size_t nSize) {
    return Allocate(nSize);
}

void* operator new[](size_t nSize) {
    return Allocate(nSize);
}

void* operator new(size_t nSize, const std::nothrow_t&) noexcept {
    return AllocateOrNull(nSize);
}

void* operator new[](size_t nSize, const std::nothrow_t&) noexcept {
    return AllocateOrNull(nSize);
}

void operator delete(void* pvBlock) noexcept {
    std::free(pvBlock);
}

void operator delete[](void* pvBlock) noexcept {
    std::free(pvBlock);
}

void operator delete(void* pvBlock, size_t) noexcept {
    std::free(pvBlock);
}

void operator delete[](void* pvBlock, size_t) noexcept {
    std::free(pvBlock);
}

void operator delete(void* pvBlock, const std::nothrow_t&) noexcept {
    std::free(pvBlock);
}

void operator delete[](void* pvBlock, const std::nothrow_t&) noexcept {
    std::free(pvBlock);
}
