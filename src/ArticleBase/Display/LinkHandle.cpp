/*
 * Keeps a link and its count in one heap block that every copied handle points to.
 */
#include "ArticleBase/Display/LinkHandle.h"

#include "ArticleBase/Links/Reference.h"

struct LinkHandle::SharedLink {
    ArtPtr<Reference> psLink;
    // Starts at 1 for the handle that allocates the block.
    uint32_t nReferenceCount = 1;
};

LinkHandle::LinkHandle(ArtPtr<Reference> _psLink) : psShared(ArtNew<SharedLink>().release()) {
    psShared->psLink = std::move(_psLink);
}

Reference* LinkHandle::Get() const {
    return psShared ? psShared->psLink.get() : nullptr;
}

void LinkHandle::AddShare() {
    ++psShared->nReferenceCount;
}

void LinkHandle::Release() {
    // The last share destroys block and link together.
    if (--psShared->nReferenceCount == 0)
        ArtDeleter()(psShared);
}
