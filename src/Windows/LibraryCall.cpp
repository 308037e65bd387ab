/*
 * Counts nested library calls and queues handed-over objects in a list linked through the objects
 * themselves, which the end of the outermost call empties from the front.
 */
#include "Windows/LibraryCall.h"

#include "Platform/Assert.h"

namespace {

int nDepth = 0;
LibraryCall::Deferrable* psFirstKept = nullptr;
LibraryCall::Deferrable* psLastKept = nullptr;

} // namespace

LibraryCall::LibraryCall() noexcept {
    ++nDepth;
}

LibraryCall::~LibraryCall() {
    // The call still counts while the objects go, because a destructor may hand over more.
    while (nDepth == 1 && psFirstKept) {
        Deferrable& sKept = *psFirstKept;
        // The object leaves the list before its deleter runs, since that ends the life of its
        // link.
        psFirstKept = sKept.psNext;
        if (!psFirstKept)
            psLastKept = nullptr;
        sKept.psNext = nullptr;
        sKept.psDelete(sKept);
    }
    --nDepth;
}

void LibraryCall::Keep(Deferrable& sObject, void (*psDelete)(Deferrable&)) noexcept {
    ART_ASSERT(nDepth > 0);
    ART_ASSERT(!sObject.psDelete);
    sObject.psDelete = psDelete;
    (psLastKept ? psLastKept->psNext : psFirstKept) = &sObject;
    psLastKept = &sObject;
}
