/*
 * Writes a buffer whole or gives -1, never a partial count.
 */
#include "HostLibs/Files/ZCompressedFileBase.h"

ZCompressedFileBase& ZCompressedFileBase::operator=(const ZCompressedFileBase&) = default;

int ZCompressedFileBase::Write(const void* pvBuffer, int nCount) {
    // As a view's unsigned length, -1 would become enormous.
    if (nCount < 0)
        return -1;
    const std::string_view sBytes(static_cast<const char*>(pvBuffer), nCount);
    return Platform::WriteAllToHandle(GetHandle(), sBytes) ? nCount : -1;
}
