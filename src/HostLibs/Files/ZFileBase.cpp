/*
 * Wraps a runtime handle together with a flag that says whether this object must close it. Open
 * and assignment go through Close, which returns both to the empty, owning state before a new
 * handle is stored. Positions and lengths come back from the platform in 64 bits and are narrowed
 * on the way out.
 */
#include "HostLibs/Files/ZFileBase.h"

#include <utility>

namespace {

// 2147483647 still passes, 2147483648 becomes -1; a negative failure passes through as it is.
LONG ToPosition(int64_t lPosition) {
    return lPosition <= INT32_MAX ? static_cast<LONG>(lPosition) : -1;
}

/// Runtimes refuse to truncate a file that is opened for reading only, so that takes two steps.
int OpenFileHandle(const std::string& sName, uint16_t nMode, uint16_t nPermission) {
    using namespace Platform;
    if ((nMode & OPEN_TRUNCATE) && !(nMode & (OPEN_WRITE_ONLY | OPEN_READ_WRITE))) {
        // This first opening, with write access added, just empties the file; unless its handle
        // closes properly, no second one is tried.
        if (!CloseFileHandle(OpenHandle(sName, nMode | OPEN_WRITE_ONLY, nPermission)))
            return NO_FILE_HANDLE;
        // The truncation is done, so its flag must not reach the reading open.
        nMode = OPEN_READ_ONLY;
    }
    return OpenHandle(sName, nMode, nPermission);
}

} // namespace

ZFileBase::ZFileBase() = default;

ZFileBase::ZFileBase(const std::string& _sName, uint16_t _nMode, uint16_t _nPermission)
    : nHandle(OpenFileHandle(_sName, _nMode, _nPermission)) {}

ZFileBase::ZFileBase(int _nHandle) : nHandle(_nHandle), bOwner(false) {}

ZFileBase::ZFileBase(const ZFileBase& sOther)
    : nHandle(Platform::DuplicateHandle(sOther.nHandle)) {}

ZFileBase& ZFileBase::operator=(const ZFileBase& sOther) {
    if (this != &sOther) {
        // The duplicate comes first: the other object may have borrowed this one's handle.
        const int nDuplicate = Platform::DuplicateHandle(sOther.nHandle);
        // This also makes the object an owner again, so the duplicate gets closed later even if a
        // borrowed handle was held before.
        Close();
        nHandle = nDuplicate;
    }
    return *this;
}

ZFileBase::~ZFileBase() {
    // Derived parts are already destroyed here, so the base's own version is named outright.
    ZFileBase::Close();
}

bool ZFileBase::Open(const std::string& sName, uint16_t nMode, uint16_t nPermission) {
    // The former file is given up even if the new one then fails to open.
    Close();
    nHandle = OpenFileHandle(sName, nMode, nPermission);
    return IsOpen();
}

bool ZFileBase::Close() {
    // Clearing the handle first keeps a second Close from closing the same number again. A
    // borrowed handle is merely forgotten, and the result then tells whether there was one.
    const int nFormerHandle = std::exchange(nHandle, Platform::NO_FILE_HANDLE);
    const bool bWasOwner = std::exchange(bOwner, true);
    return bWasOwner ? Platform::CloseFileHandle(nFormerHandle) : nFormerHandle >= 0;
}

int ZFileBase::GetHandle() const {
    return nHandle;
}

LONG ZFileBase::Position() const {
    return ToPosition(Platform::SeekHandle(nHandle, 0, SEEK_CUR));
}

LONG ZFileBase::Length() const {
    return ToPosition(Platform::GetHandleLength(nHandle));
}

LONG ZFileBase::Seek(LONG lOffset, int nOrigin) {
    return ToPosition(Platform::SeekHandle(nHandle, lOffset, nOrigin));
}

int ZFileBase::Read(void* pvBuffer, int nCount) {
    return Platform::ReadHandle(nHandle, pvBuffer, nCount);
}

int ZFileBase::Write(const void* pvBuffer, int nCount) {
    return Platform::WriteHandle(nHandle, pvBuffer, nCount);
}

void ZFileBase::Flush() {
    Platform::CommitHandle(nHandle);
}

LONG ZFileBase::SeekToBegin() {
    return Seek(0, SEEK_SET);
}

LONG ZFileBase::SeekToEnd() {
    return Seek(0, SEEK_END);
}

bool ZFileBase::IsOpen() const {
    return nHandle > Platform::NO_FILE_HANDLE;
}
