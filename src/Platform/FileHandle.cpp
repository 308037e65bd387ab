#include "Platform/FileHandle.h"

#include <algorithm>
#include <climits>

namespace Platform {

bool WriteAllToHandle(int nHandle, std::string_view sBytes) {
    while (!sBytes.empty()) {
        const int nCount = static_cast<int>(std::min<size_t>(sBytes.size(), INT_MAX));
        const int nWritten = WriteHandle(nHandle, sBytes.data(), nCount);
        if (nWritten <= 0)
            return false;
        sBytes.remove_prefix(nWritten);
    }
    return nHandle != NO_FILE_HANDLE;
}

std::FILE* OpenReadStream(const std::string& sPath, uint64_t nLimit) {
    const int nHandle = OpenHandle(sPath, OPEN_READ_ONLY, PERMIT_READ);
    const int64_t lLength = GetHandleLength(nHandle);
    const bool bWithinLimit = lLength >= 0 && static_cast<uint64_t>(lLength) <= nLimit;
    std::FILE* psStream = bWithinLimit ? OpenStreamOverHandle(nHandle) : nullptr;
    if (!psStream)
        CloseFileHandle(nHandle);
    return psStream;
}

} // namespace Platform
