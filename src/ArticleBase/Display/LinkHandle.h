#pragma once

#include "ArticleBase/Foundation/ArtAlloc.h"
#include "Platform/Export.h"

#include <cstdint>
#include <utility>

class Reference;

/// A share in the link that all items of one anchor carry. Copying a handle shares the link, and
/// the last handle destroys it. A handle is one pointer wide, because every display item has one.
class ARTICLE_API LinkHandle {
public:
    LinkHandle() = default;
    explicit LinkHandle(ArtPtr<Reference> _psLink);
    LinkHandle(const LinkHandle& _sOther) : psShared(_sOther.psShared) {
        if (psShared)
            AddShare();
    }
    LinkHandle(LinkHandle&& _sOther) noexcept
        : psShared(std::exchange(_sOther.psShared, nullptr)) {}
    LinkHandle& operator=(LinkHandle sOther) noexcept {
        std::swap(psShared, sOther.psShared);
        return *this;
    }
    ~LinkHandle() {
        if (psShared)
            Release();
    }

    /// Null for an empty handle.
    [[nodiscard]] Reference* Get() const;
    explicit operator bool() const { return psShared != nullptr; }
    /// Whether both share one link, or both are empty.
    bool operator==(const LinkHandle&) const = default;

private:
    struct SharedLink;

    void AddShare();
    void Release();

    SharedLink* psShared = nullptr;
};
