#include "HostLibs/Media/ZMediaHdr96Rdr.h"

#include "HostLibs/Files/ZFile.h"
#include "HostLibs/Media/RecordFile.h"
#include "Platform/FileSystem.h"
#include "Platform/Text.h"

namespace {

/// Empty when the offset is outside the file.
std::string ReadLineAt(ZFile& sFile, int32_t lOffset) {
    std::string sLine;
    if (lOffset < 0 || sFile.Seek(lOffset, SEEK_SET) != lOffset)
        return sLine;

    char acChunk[512];
    for (int nRead = 0; (nRead = sFile.Read(acChunk, sizeof acChunk)) > 0;) {
        const std::string_view sChunk(acChunk, nRead);
        const size_t nEnd = sChunk.find('\n');
        sLine += sChunk.substr(0, nEnd);
        if (nEnd != std::string_view::npos)
            break;
    }
    return std::string(Platform::Trim(sLine));
}

std::string GetFolderOf(const std::string& sPath) {
    const size_t nSeparator = sPath.find_last_of("/\\");
    return nSeparator == std::string::npos ? std::string() : sPath.substr(0, nSeparator + 1);
}

} // namespace

ZMediaHdr96Rdr::ZMediaHdr96Rdr(const char* _pszFile, int32_t _lOffset) {
    ZFile sFile(std::string(Platform::ViewOf(_pszFile)), ZFile::MODE_READ);
    Read(sFile, _lOffset);
}

ZMediaHdr96Rdr::ZMediaHdr96Rdr(ZFile* _psFile, int32_t _lOffset) {
    if (_psFile)
        Read(*_psFile, _lOffset);
}

ZMediaHdr96Rdr::ZMediaHdr96Rdr(const ZMediaHdr96Rdr&) = default;
ZMediaHdr96Rdr& ZMediaHdr96Rdr::operator=(const ZMediaHdr96Rdr&) = default;

bool ZMediaHdr96Rdr::isOk() const {
    return bOk;
}

bool ZMediaHdr96Rdr::getMediaStorageLocation(std::string& sFile, int32_t& lOffset) const {
    if (sContentFile.empty())
        return false;
    sFile = sContentFile;
    lOffset = lContentOffset;
    return true;
}

bool ZMediaHdr96Rdr::getMediaStorageLocation(std::string& sFile, long& lOffset) const {
    int32_t lFound = 0;
    if (!getMediaStorageLocation(sFile, lFound))
        return false;
    lOffset = lFound;
    return true;
}

int32_t ZMediaHdr96Rdr::getMediaSize() const {
    return lContentSize;
}

std::unique_ptr<ZArticleTextChunk> ZMediaHdr96Rdr::getTitle() const {
    if (sTitle.empty())
        return nullptr;
    return std::make_unique<ZArticleTextChunk>(ZArticleTextChunk{sTitle});
}

void ZMediaHdr96Rdr::Read(ZFile& sFile, int32_t lOffset) {
    const ZCmdLine sFields(ReadLineAt(sFile, lOffset));
    const std::string sName = sFields.GetValue("file");
    bOk = !IsRemark(sFields.Get()) && sFields.Find("uid") && !sName.empty();
    if (!bOk)
        return;
    sTitle = sFields.GetValue("title");

    const std::string sPath = Platform::ResolvePath(GetFolderOf(sFile.GetPath()), sName);
    const int32_t lLength = ZFile(sPath, ZFile::MODE_READ).Length();
    int32_t lStart = 0;
    sFields.GetLongValue("offset", lStart);
    if (lStart < 0 || lStart > lLength)
        return;
    int32_t lSize = lLength - lStart;
    sFields.GetLongValue("size", lSize);
    if (lSize < 0 || lSize > lLength - lStart)
        return;

    sContentFile = sPath;
    lContentOffset = lSize == 0 ? lLength : lStart;
    lContentSize = lSize;
}
