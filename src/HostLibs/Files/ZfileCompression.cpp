#include "HostLibs/Files/ZfileCompression.h"

#include "HostLibs/Files/ZFile.h"

#include <algorithm>

bool ZfileCompression::examine(const std::string& sPath) {
    const int32_t lLength = ZFile(sPath, ZFile::MODE_READ).Length();
    lUncompressedLength = std::max(lLength, 0);
    sErrorMessage = lLength < 0 ? "Cannot read " + sPath : std::string();
    return lLength >= 0;
}
