/*
 * Resolves a file's name to a path, keeps that path and hands it to the base to open. Flush later
 * consults the kept path and commits nothing for an open file on a read-only medium.
 */
#include "HostLibs/Files/ZFile.h"

#include "HostLibs/Files/HostPaths.h"
#include "Platform/FileSystem.h"
#include "Platform/Text.h"

ZFile::ZFile() = default;

ZFile::ZFile(const std::string& _sName, uint16_t _nMode, uint16_t _nPermission)
    : ZCompressedFileBase(_sName, _nMode, _nPermission), sOpenedPath(_sName) {}

ZFile::ZFile(const ZFile&) = default;
ZFile& ZFile::operator=(const ZFile&) = default;
ZFile::~ZFile() = default;

bool ZFile::Open(const std::string& sName, uint16_t nMode, uint16_t nPermission) {
    return Open(sName, std::string(), nMode, nPermission);
}

bool ZFile::Open(const std::string& sName, const std::string& sFolder, uint16_t nMode,
                 uint16_t nPermission) {
    // Stored before the opening, so GetPath gives the new path even when that fails.
    sOpenedPath = Platform::ResolvePath(sFolder, sName);
    return ZCompressedFileBase::Open(sOpenedPath, nMode, nPermission);
}

void ZFile::Flush() {
    if (!IsCdFile())
        ZCompressedFileBase::Flush();
}

bool ZFile::BuildPath(std::string& sPath, const char* pszExtension) {
    if (sPath.empty())
        return false;

    const std::string sEnding = std::string(".").append(Platform::ViewOf(pszExtension));
    sPath = Platform::ResolvePath(GetHostPaths().sInstallDir, sPath);
    // The minimum keeps the subtraction from wrapping for a path shorter than the ending. A
    // 12-character path with ".htm" gives 12 - 4 = 8, so its last four characters are compared.
    const size_t nBaseLength = sPath.size() - std::min(sPath.size(), sEnding.size());
    if (Platform::EqualsNoCase(std::string_view(sPath).substr(nBaseLength), sEnding))
        sPath.resize(nBaseLength);
    return Platform::PathExists(sPath + sEnding);
}

bool ZFile::IsCdFile() const {
    return IsOpen() && Platform::IsOnReadOnlyMedium(sOpenedPath);
}
