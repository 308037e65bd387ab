#pragma once

#include "Platform/Export.h"
#include "Platform/FileHandle.h"
#include "Platform/Win32Fwd.h"

#include <cstdint>
#include <cstdio>
#include <string>

/// An unbuffered file over a handle of the C runtime. Bytes are read and written unchanged.
/// Operations that give a number give -1 on failure, as they do for a position beyond 2 GB.
///
/// Without memory its operations throw std::bad_alloc, as a standard container does, and nothing
/// else.
class ARTICLE_API ZFileBase {
public:
    /// Open modes; any other combination of Platform::OpenFlag will do too.
    static constexpr uint16_t MODE_READ = Platform::OPEN_BINARY | Platform::OPEN_READ_ONLY;
    static constexpr uint16_t MODE_EMPTY = Platform::OPEN_READ_ONLY | Platform::OPEN_TRUNCATE;
    static constexpr uint16_t MODE_CREATE =
        Platform::OPEN_READ_WRITE | Platform::OPEN_CREATE | Platform::OPEN_TRUNCATE;

    static constexpr uint16_t PERMIT_READ_WRITE = Platform::PERMIT_READ | Platform::PERMIT_WRITE;

    ZFileBase();

    /// Borrows the handle: it is never closed through this object.
    explicit ZFileBase(int _nHandle);
    ZFileBase(const std::string& _sName, uint16_t _nMode,
              uint16_t _nPermission = PERMIT_READ_WRITE);

    /// A copy owns a duplicate of the handle. The two share one file position.
    ZFileBase(const ZFileBase& sOther);
    ZFileBase& operator=(const ZFileBase& sOther);

    virtual ~ZFileBase();

    /// Closes the file that was open before.
    virtual bool Open(const std::string& sName, uint16_t nMode, uint16_t nPermission);
    virtual bool Close();
    [[nodiscard]] virtual int GetHandle() const;
    [[nodiscard]] virtual LONG Position() const;
    [[nodiscard]] virtual LONG Length() const;

    /// nOrigin is SEEK_SET, SEEK_CUR or SEEK_END. Gives the new position.
    virtual LONG Seek(LONG lOffset, int nOrigin);
    virtual int Read(void* pvBuffer, int nCount);
    virtual int Write(const void* pvBuffer, int nCount);
    virtual void Flush();

    LONG SeekToBegin();
    LONG SeekToEnd();
    [[nodiscard]] bool IsOpen() const;

private:
    int nHandle = Platform::NO_FILE_HANDLE;
    bool bOwner = true;
};
