// The library's own operator new and delete. They go to the C runtime as the C++ runtime's do, so
// that a block may be freed on either side of the DLL. They count their requests with the engine's
// allocator, where a test of low memory can make them fail; nothing else does. The aligned forms
// are left to the C++ runtime.

#include "ArticleBase/Foundation/ArtAllocator.h"

#include <cstdlib>
#include <new>

namespace {

void* AllocateOrNull(size_t nSize) noexcept {
    return GetArtAllocator().GetStandardRequests().CountAndFail()
               ? nullptr
               : std::malloc(nSize == 0 ? 1 : nSize);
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
