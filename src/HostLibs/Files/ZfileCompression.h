#pragma once

#include "Platform/Export.h"

#include <cstdint>
#include <string>

/// Tells how long a stored file's contents are. No compressed format is defined, so the contents
/// are the stored bytes, and they carry no checksum that the CRC switch could check.
///
/// Without memory its operations throw std::bad_alloc, as a standard container does, and nothing
/// else.
class ARTICLE_API ZfileCompression {
public:
    ZfileCompression() = default;
    ZfileCompression(const ZfileCompression&);
    ZfileCompression& operator=(const ZfileCompression&);

    /// False, with a message, when the file cannot be read.
    bool examine(const std::string& sPath);

    void setCheckCRC(bool bCheck);
    [[nodiscard]] bool getCheckCRC() const;
    [[nodiscard]] const std::string& getErrMsg() const;
    [[nodiscard]] int32_t uncompressedLength() const;

private:
    bool bCheckCRC = false;
    int32_t lUncompressedLength = 0;
    std::string sErrorMessage;
};
