#pragma once

#include "HostLibs/Files/ZFileBase.h"

/// The layer at which a file's stored bytes become its contents. No compressed format is defined,
/// so every file is read and written as it is stored.
///
/// Without memory its operations throw std::bad_alloc, as a standard container does, and nothing
/// else.
class ARTICLE_API ZCompressedFileBase : public ZFileBase {
public:
    using ZFileBase::ZFileBase;
    ZCompressedFileBase() = default;
    ZCompressedFileBase(const ZCompressedFileBase&) = default;
    ZCompressedFileBase& operator=(const ZCompressedFileBase&);

    /// Unlike a single write to the handle, goes on until all is written or the system fails.
    int Write(const void* pvBuffer, int nCount) override;
};
