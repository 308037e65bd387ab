/*
 * Measures a file by opening it for reading and asking its length. Each examination replaces both
 * the length and the message that the getters return.
 */
#include "HostLibs/Files/ZfileCompression.h"

#include "HostLibs/Files/ZFile.h"

#include <algorithm>

ZfileCompression::ZfileCompression(const ZfileCompression&) = default;
ZfileCompression& ZfileCompression::operator=(const ZfileCompression&) = default;

bool ZfileCompression::examine(const std::string& sPath) {
    // The temporary file closes at the end of this statement. A length beyond 2 GB gives -1 too
    // and so counts as unreadable.
    const int32_t lLength = ZFile(sPath, ZFile::MODE_READ).Length();
    lUncompressedLength = std::max(lLength, 0);
    sErrorMessage = lLength < 0 ? "Cannot read " + sPath : std::string();
    return lLength >= 0;
}

void ZfileCompression::setCheckCRC(bool bCheck) {
    bCheckCRC = bCheck;
}

bool ZfileCompression::getCheckCRC() const {
    return bCheckCRC;
}

const std::string& ZfileCompression::getErrMsg() const {
    return sErrorMessage;
}

int32_t ZfileCompression::uncompressedLength() const {
    return lUncompressedLength;
}
