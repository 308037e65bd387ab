#include "Windows/LibraryCall.h"

#include "Platform/Assert.h"

#include <deque>

namespace {

int nDepth = 0;
std::deque<std::shared_ptr<void>> apsKeptObjects;

} // namespace

LibraryCall::LibraryCall() {
    ++nDepth;
}

LibraryCall::~LibraryCall() {
    // The call still counts while the objects go, because a destructor may hand over more.
    while (nDepth == 1 && !apsKeptObjects.empty()) {
        const std::shared_ptr<void> psObject = std::move(apsKeptObjects.front());
        apsKeptObjects.pop_front();
    }
    --nDepth;
}

void LibraryCall::Keep(std::shared_ptr<void> psObject) {
    ART_ASSERT(nDepth > 0);
    apsKeptObjects.push_back(std::move(psObject));
}
