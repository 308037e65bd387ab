#include "Platform/FileSystem.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace Platform {

std::string GetProgramFolder() {
    std::error_code sError;
    const std::filesystem::path sProgram = std::filesystem::read_symlink("/proc/self/exe", sError);
    return sError ? "./" : WithTrailingSeparator(sProgram.parent_path().string());
}

std::string WithTrailingSeparator(std::string sFolder) {
    if (!sFolder.empty() && !sFolder.ends_with('/'))
        sFolder += '/';
    return sFolder;
}

bool IsAbsolutePath(std::string_view sPath) {
    return sPath.starts_with('/');
}

bool PathExists(const std::string& sPath) {
    return access(sPath.c_str(), F_OK) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

bool IsOnReadOnlyMedium(const std::string& sPath) {
    struct statvfs sVolume {};
    return statvfs(sPath.c_str(), &sVolume) == 0 && (sVolume.f_flag & ST_RDONLY) != 0;
}

bool MoveFileOver(const std::string& sFrom, const std::string& sTo) {
    struct stat sReplaced {};
    if (stat(sTo.c_str(), &sReplaced) == 0) {
        if (access(sTo.c_str(), W_OK) != 0)
            return false;
        chmod(sFrom.c_str(), sReplaced.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO));
    }
    return std::rename(sFrom.c_str(), sTo.c_str()) == 0;
}

bool RemoveFile(const std::string& sPath) {
    return unlink(sPath.c_str()) == 0;
}

} // namespace Platform
