#pragma once

#include "Platform/Export.h"

#include <cstdint>

/// The interface of a block compression method that a host may implement. The engine calls none.
///
/// Without memory its operations throw std::bad_alloc, as a standard container does, and nothing
/// else.
class ARTICLE_API ZdataCompression {
public:
    ZdataCompression();
    ZdataCompression(const ZdataCompression&);
    ZdataCompression& operator=(const ZdataCompression&);
    virtual ~ZdataCompression();

    [[nodiscard]] virtual const char* getName() const = 0;

    /// The room that compress needs for lLength bytes in the worst case.
    [[nodiscard]] virtual int32_t maxCompressedLength(int32_t lLength) const = 0;

    /// The room that uncompress needs for this block; -1 when it is not of this method.
    [[nodiscard]] virtual int32_t uncompressedLength(const void* pvBlock,
                                                     int32_t lLength) const = 0;

    /// Both give the number of bytes put into pvTarget, or -1.
    virtual int32_t compress(const void* pvSource, int32_t lLength, void* pvTarget,
                             int32_t lRoom) = 0;
    virtual int32_t uncompress(const void* pvBlock, int32_t lLength, void* pvTarget,
                               int32_t lRoom) = 0;

    /// Forgets what earlier blocks left behind.
    virtual void reset() = 0;

    /// Why the last operation failed.
    [[nodiscard]] virtual const char* getErrMsg() const = 0;
};
