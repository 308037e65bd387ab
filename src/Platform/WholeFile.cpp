#include "Platform/WholeFile.h"

#include "Platform/FileHandle.h"
#include "Platform/FileSystem.h"
#include "Platform/Process.h"

#include <algorithm>
#include <array>

namespace Platform {
namespace {

/// Closes the handle also when memory runs out while the file is read: a handle that stayed open
/// would count towards the runtime's limit, until no file could be opened at all.
class OpenedHandle {
public:
    explicit OpenedHandle(int _nHandle) : nHandle(_nHandle) {}
    OpenedHandle(const OpenedHandle&) = delete;
    OpenedHandle& operator=(const OpenedHandle&) = delete;
    ~OpenedHandle() { CloseFileHandle(nHandle); }

    [[nodiscard]] int Get() const { return nHandle; }

private:
    int nHandle;
};

// The length is only a first guess: a file that grows while it is read must still end.
std::optional<std::string> ReadToEnd(int nHandle, uint64_t nLimit) {
    constexpr int CHUNK_SIZE = 16384;
    const int64_t lLength = GetHandleLength(nHandle);
    if (lLength < 0 || static_cast<uint64_t>(lLength) > nLimit)
        return std::nullopt;
    std::array<char, CHUNK_SIZE> acChunk;
    std::string sBytes;
    sBytes.reserve(static_cast<size_t>(lLength));
    for (;;) {
        const int nRead = ReadHandle(nHandle, acChunk.data(), CHUNK_SIZE);
        if (nRead < 0 || sBytes.size() + nRead > nLimit)
            return std::nullopt;
        if (nRead == 0)
            return sBytes;
        sBytes.append(acChunk.data(), nRead);
    }
}

bool WriteToDisk(const std::string& sPath, std::string_view sBytes) {
    const int nHandle = OpenHandle(sPath, OPEN_WRITE_ONLY | OPEN_CREATE | OPEN_TRUNCATE,
                                   PERMIT_READ | PERMIT_WRITE);
    const bool bWritten = WriteAllToHandle(nHandle, sBytes) && CommitHandle(nHandle);
    return CloseFileHandle(nHandle) && bWritten;
}

} // namespace

std::optional<std::string> ReadWholeFile(const std::string& sPath, uint64_t nLimit) {
    const OpenedHandle sHandle(OpenHandle(sPath, OPEN_READ_ONLY, PERMIT_READ));
    if (sHandle.Get() == NO_FILE_HANDLE)
        return std::nullopt;
    return ReadToEnd(sHandle.Get(), nLimit);
}

bool CanReadFile(const std::string& sPath, uint64_t nLimit) {
    const OpenedHandle sHandle(OpenHandle(sPath, OPEN_READ_ONLY, PERMIT_READ));
    const int64_t lLength = GetHandleLength(sHandle.Get());
    return lLength >= 0 && static_cast<uint64_t>(lLength) <= nLimit;
}

bool ReplaceWholeFile(const std::string& sPath, std::string_view sBytes) {
    // The process id keeps two writers from mixing their bytes in one draft.
    const std::string sDraft = sPath + "." + std::to_string(GetOwnProcessId()) + ".tmp";
    if (WriteToDisk(sDraft, sBytes) && MoveFileOver(sDraft, sPath))
        return true;
    RemoveFile(sDraft);
    return false;
}

} // namespace Platform
