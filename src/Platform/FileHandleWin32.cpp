#include "Platform/FileHandle.h"
#include "Platform/Win32.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>

namespace Platform {
namespace {

/// Keeps the system from asking the user for a missing disc.
class NoErrorDialogs {
public:
    NoErrorDialogs() : nFormerMode(SetErrorMode(SEM_FAILCRITICALERRORS)) {}
    NoErrorDialogs(const NoErrorDialogs&) = delete;
    NoErrorDialogs& operator=(const NoErrorDialogs&) = delete;
    ~NoErrorDialogs() { SetErrorMode(nFormerMode); }

private:
    UINT nFormerMode;
};

} // namespace

// A device name, such as CON, COM1 or a pipe's, opens something that may never end or answer.
int OpenHandle(const std::string& sPath, uint16_t nMode, uint16_t nPermission) {
    const NoErrorDialogs sQuiet;
    const int nFlags = (nMode & ~_O_TEXT) | _O_BINARY | _O_NOINHERIT;
    const int nHandle = _open(sPath.c_str(), nFlags, nPermission & (PERMIT_READ | PERMIT_WRITE));
    if (nHandle < 0)
        return NO_FILE_HANDLE;
    const auto hFile = reinterpret_cast<HANDLE>(_get_osfhandle(nHandle));
    if (GetFileType(hFile) != FILE_TYPE_DISK) {
        _close(nHandle);
        return NO_FILE_HANDLE;
    }
    return nHandle;
}

std::FILE* OpenStreamOverHandle(int nHandle) {
    return nHandle < 0 ? nullptr : _fdopen(nHandle, "rb");
}

int DuplicateHandle(int nHandle) {
    return nHandle < 0 ? NO_FILE_HANDLE : _dup(nHandle);
}

bool CloseFileHandle(int nHandle) {
    return nHandle >= 0 && _close(nHandle) == 0;
}

int64_t SeekHandle(int nHandle, int64_t lOffset, int nOrigin) {
    return nHandle < 0 ? -1 : _lseeki64(nHandle, lOffset, nOrigin);
}

int64_t GetHandleLength(int nHandle) {
    return nHandle < 0 ? -1 : _filelengthi64(nHandle);
}

int ReadHandle(int nHandle, void* pvBuffer, int nCount) {
    if (nHandle < 0 || nCount < 0)
        return -1;
    const NoErrorDialogs sQuiet;
    return _read(nHandle, pvBuffer, nCount);
}

int WriteHandle(int nHandle, const void* pvBuffer, int nCount) {
    return nHandle < 0 || nCount < 0 ? -1 : _write(nHandle, pvBuffer, nCount);
}

bool CommitHandle(int nHandle) {
    return nHandle >= 0 && _commit(nHandle) == 0;
}

} // namespace Platform
