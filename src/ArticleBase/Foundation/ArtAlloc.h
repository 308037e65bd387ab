#pragma once

// How engine objects are made and owned. They are many and small, so they come from the pools of
// the process-wide ArtAllocator.

#include "Platform/Export.h"

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

/// Every address that ArtAllocate hands out is a multiple of this.
inline constexpr size_t ART_ALIGNMENT = 8;

/// At least nSize bytes; null for a size that no block can have, or when memory has run out. The
/// second argument has no effect.
[[nodiscard]] ARTICLE_API void* ArtAllocate(size_t nSize, double fUnused = 1.0);

/// Gives back what ArtAllocate handed out.
ARTICLE_API void ArtFree(void* pvBlock);

/// Destroys and frees an object made by ArtNew.
struct ArtDeleter {
    template <class T>
    void operator()(T* psObject) const {
        // A pointer to a base class need not be the address of the block.
        const void* pvBlock = psObject;
        if constexpr (std::is_polymorphic_v<T>)
            pvBlock = dynamic_cast<const void*>(psObject);
        std::destroy_at(psObject);
        ArtFree(const_cast<void*>(pvBlock));
    }
};

template <class T>
using ArtPtr = std::unique_ptr<T, ArtDeleter>;

/// Lets a standard container keep its elements in the pools.
template <class T>
struct ArtContainerAllocator {
    using value_type = T;

    ArtContainerAllocator() = default;
    template <class Other>
    explicit ArtContainerAllocator(const ArtContainerAllocator<Other>& /*_sOther*/) {}

    [[nodiscard]] T* allocate(size_t nCount) {
        // NOLINTNEXTLINE(bugprone-sizeof-expression): the elements may be pointers.
        void* pvElements = ArtAllocate(nCount * sizeof(T));
        if (!pvElements)
            throw std::bad_alloc();
        return static_cast<T*>(pvElements);
    }
    void deallocate(T* psElements, size_t /*nCount*/) { ArtFree(psElements); }

    friend bool operator==(ArtContainerAllocator, ArtContainerAllocator) = default;
};

/// For lists of which there are very many, most of them short.
template <class T>
using ArtVector = std::vector<T, ArtContainerAllocator<T>>;

/// A list that owns its elements. One that only points is a std::vector<T*>.
template <class T>
using ArtPointerVector = ArtVector<ArtPtr<T>>;

/// Makes an engine object; never null. Without memory it throws std::bad_alloc, as the standard
/// containers do; the library's entries from the host and from Windows catch it (Guarded.h).
template <class T, class... Arguments>
[[nodiscard]] ArtPtr<T> ArtNew(Arguments&&... asArguments) {
    static_assert(alignof(T) <= ART_ALIGNMENT);
    void* pvBlock = ArtAllocate(sizeof(T));
    if (!pvBlock)
        throw std::bad_alloc();
    try {
        return ArtPtr<T>(::new (pvBlock) T(std::forward<Arguments>(asArguments)...));
    } catch (...) {
        // A placement new leaves its memory to the caller.
        ArtFree(pvBlock);
        throw;
    }
}

/// Passes ownership on under the derived class that the object is known to have.
template <class Derived, class Base>
[[nodiscard]] ArtPtr<Derived> StaticCast(ArtPtr<Base> psObject) {
    return ArtPtr<Derived>(static_cast<Derived*>(psObject.release()));
}
