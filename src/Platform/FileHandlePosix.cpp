#include "Platform/FileHandle.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {
namespace {

int ToSystemFlags(uint16_t nMode) {
    const auto Map = [nMode](OpenFlag eFlag, int nFlag) { return nMode & eFlag ? nFlag : 0; };
    return O_CLOEXEC | Map(OPEN_WRITE_ONLY, O_WRONLY) | Map(OPEN_READ_WRITE, O_RDWR) |
           Map(OPEN_APPEND, O_APPEND) | Map(OPEN_CREATE, O_CREAT) | Map(OPEN_TRUNCATE, O_TRUNC) |
           Map(OPEN_EXCLUSIVE, O_EXCL);
}

template <class Transfer>
int RepeatWhileInterrupted(Transfer sTransfer) {
    ssize_t nResult = sTransfer();
    while (nResult < 0 && errno == EINTR)
        nResult = sTransfer();
    return static_cast<int>(nResult);
}

} // namespace

// Opened without waiting, as a pipe would make the open wait for a writer for ever; the handle then
// waits as usual.
int OpenHandle(const std::string& sPath, uint16_t nMode, uint16_t nPermission) {
    const mode_t nRights = nPermission & PERMIT_WRITE ? 0666 : 0444;
    const int nHandle = open(sPath.c_str(), ToSystemFlags(nMode) | O_NONBLOCK | O_NOCTTY, nRights);
    if (nHandle < 0)
        return NO_FILE_HANDLE;
    struct stat sStatus {};
    const int nFlags = fcntl(nHandle, F_GETFL);
    if (fstat(nHandle, &sStatus) != 0 || !S_ISREG(sStatus.st_mode) || nFlags < 0 ||
        fcntl(nHandle, F_SETFL, nFlags & ~O_NONBLOCK) != 0) {
        close(nHandle);
        return NO_FILE_HANDLE;
    }
    return nHandle;
}

std::FILE* OpenStreamOverHandle(int nHandle) {
    return nHandle < 0 ? nullptr : fdopen(nHandle, "rb");
}

int DuplicateHandle(int nHandle) {
    return nHandle < 0 ? NO_FILE_HANDLE : fcntl(nHandle, F_DUPFD_CLOEXEC, 0);
}

bool CloseFileHandle(int nHandle) {
    return nHandle >= 0 && close(nHandle) == 0;
}

int64_t SeekHandle(int nHandle, int64_t lOffset, int nOrigin) {
    return nHandle < 0 ? -1 : lseek(nHandle, lOffset, nOrigin);
}

int64_t GetHandleLength(int nHandle) {
    struct stat sStatus {};
    return nHandle >= 0 && fstat(nHandle, &sStatus) == 0 ? sStatus.st_size : -1;
}

int ReadHandle(int nHandle, void* pvBuffer, int nCount) {
    if (nHandle < 0 || nCount < 0)
        return -1;
    return RepeatWhileInterrupted([=] { return read(nHandle, pvBuffer, nCount); });
}

int WriteHandle(int nHandle, const void* pvBuffer, int nCount) {
    if (nHandle < 0 || nCount < 0)
        return -1;
    return RepeatWhileInterrupted([=] { return write(nHandle, pvBuffer, nCount); });
}

bool CommitHandle(int nHandle) {
    return nHandle >= 0 && fsync(nHandle) == 0;
}

} // namespace Platform
