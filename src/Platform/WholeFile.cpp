#include "Platform/WholeFile.h"

#include "Platform/FileHandle.h"
#include "Platform/FileSystem.h"
#include "Platform/Process.h"

#include <algorithm>
#include <array>

namespace Platform {
namespace {

/// Closes a handle when it goes. Reading into memory that runs out throws, and the handle must not
/// stay open then: a process may open only so many files.
class HandleGuard {
public:
    explicit HandleGuard(int nOpened) : nHandle(nOpened) {}
    ~HandleGuard() { CloseFileHandle(nHandle); }
    HandleGuard(const HandleGuard&) = delete;
    HandleGuard& operator=(const HandleGuard&) = delete;

    [[nodiscard]] int Get() const { return nHandle; }

private:
    int nHandle;
};

std::optional<std::string> ReadToEnd(int nHandle) {
    constexpr int CHUNK_SIZE = 16384;
    std::array<char, CHUNK_SIZE> acChunk;
    std::string sBytes;
    sBytes.reserve(static_cast<size_t>(std::max<int64_t>(GetHandleLength(nHandle), 0)));
    for (;;) {
        const int nRead = ReadHandle(nHandle, acChunk.data(), CHUNK_SIZE);
        if (nRead < 0)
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

std::optional<std::string> ReadWholeFile(const std::string& sPath) {
    const HandleGuard sHandle(OpenHandle(sPath, OPEN_READ_ONLY, PERMIT_READ));
    return ReadToEnd(sHandle.Get());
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
