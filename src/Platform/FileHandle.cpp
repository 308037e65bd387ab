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

} // namespace Platform
