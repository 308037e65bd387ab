#include "Platform/FileSystem.h"
#include "Platform/Win32.h"

#include <array>

namespace Platform {
namespace {

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

} // namespace

std::string GetProgramFolder() {
    constexpr DWORD LONGEST_PATH = 32768;
    std::string sPath(LONGEST_PATH, '\0');
    sPath.resize(GetModuleFileNameA(nullptr, sPath.data(), LONGEST_PATH));

    // In a double-byte code page a backslash may be the second half of a character.
    size_t nFolderLength = 0;
    for (const char* pac = sPath.c_str(); *pac; pac = CharNextA(pac)) {
        if (IsSeparator(*pac))
            nFolderLength = pac - sPath.c_str() + 1;
    }
    return nFolderLength ? sPath.substr(0, nFolderLength) : ".\\";
}

std::string WithTrailingSeparator(std::string sFolder) {
    const char* pszFolder = sFolder.c_str();
    if (!sFolder.empty() && !IsSeparator(*CharPrevA(pszFolder, pszFolder + sFolder.size())))
        sFolder += '\\';
    return sFolder;
}

bool IsAbsolutePath(std::string_view sPath) {
    return (!sPath.empty() && IsSeparator(sPath[0])) || (sPath.size() > 1 && sPath[1] == ':');
}

bool PathExists(const std::string& sPath) {
    if (GetFileAttributesA(sPath.c_str()) != INVALID_FILE_ATTRIBUTES)
        return true;
    const DWORD nError = GetLastError();
    return nError != ERROR_FILE_NOT_FOUND && nError != ERROR_PATH_NOT_FOUND &&
           nError != ERROR_INVALID_NAME;
}

bool IsOnReadOnlyMedium(const std::string& sPath) {
    std::array<char, MAX_PATH> acVolume{};
    return GetVolumePathNameA(sPath.c_str(), acVolume.data(), MAX_PATH) &&
           GetDriveTypeA(acVolume.data()) == DRIVE_CDROM;
}

bool MoveFileOver(const std::string& sFrom, const std::string& sTo) {
    // Another reader, or a virus scanner, holds a file for a moment and blocks the move meanwhile.
    constexpr int TRIES = 10;
    constexpr DWORD PAUSE_IN_MS = 10;
    for (int nTry = 0; nTry < TRIES; ++nTry) {
        if (MoveFileExA(sFrom.c_str(), sTo.c_str(),
                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return true;
        const DWORD nError = GetLastError();
        if (nError != ERROR_SHARING_VIOLATION && nError != ERROR_ACCESS_DENIED)
            break;
        Sleep(PAUSE_IN_MS);
    }
    return false;
}

bool RemoveFile(const std::string& sPath) {
    return DeleteFileA(sPath.c_str()) != FALSE;
}

} // namespace Platform
