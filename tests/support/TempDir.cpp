#include "support/TempDir.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <unistd.h>

#if defined(__linux__)
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#endif

namespace fs = std::filesystem;

namespace {

/// A folder that is there, with the process that made it: a child process that a test forks has a
/// copy of the list, and must leave its parent's folders alone.
struct Folder {
    static constexpr size_t MAX_PATH_LENGTH = 1024;
    char acPath[MAX_PATH_LENGTH];
    int nProcess;
};

/// A sanitizer's report may come while memory is failing, or at exit, after the statics have been
/// destroyed. So the list is a plain array, which needs no memory and is never destroyed. A folder
/// that finds no room in it is still removed with its object, only not on such a report.
constexpr size_t MAX_FOLDERS = 64;
constinit Folder asFolders[MAX_FOLDERS] = {};

#if defined(__linux__)

/// Removes a file, or a folder with all it holds, without allocating. False where anything stays,
/// as it does in a folder that may not be written to.
bool RemoveEntry(int nParent, const char* pszName) {
    if (unlinkat(nParent, pszName, 0) == 0 || errno == ENOENT)
        return true;
    const int nFolder = openat(nParent, pszName, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (nFolder < 0)
        return false;
    // Reading a folder while removing from it may pass over entries, so it is read again for as
    // long as a reading removes anything.
    for (bool bRemoved = true; bRemoved;) {
        bRemoved = false;
        lseek(nFolder, 0, SEEK_SET);
        alignas(dirent64) char acEntries[4096];
        for (ssize_t nBytes; (nBytes = getdents64(nFolder, acEntries, sizeof acEntries)) > 0;) {
            for (ssize_t nAt = 0; nAt < nBytes;) {
                const auto* psEntry = reinterpret_cast<const dirent64*>(acEntries + nAt);
                nAt += psEntry->d_reclen;
                if (std::strcmp(psEntry->d_name, ".") != 0 &&
                    std::strcmp(psEntry->d_name, "..") != 0)
                    bRemoved = RemoveEntry(nFolder, psEntry->d_name) || bRemoved;
            }
        }
    }
    close(nFolder);
    return unlinkat(nParent, pszName, AT_REMOVEDIR) == 0;
}

void RemoveFolder(const char* pszPath) {
    RemoveEntry(AT_FDCWD, pszPath);
}

#else

// There is no sanitizer here to call RemoveAll at a report, so it may allocate.
void RemoveFolder(const char* pszPath) {
    std::error_code sIgnored;
    fs::remove_all(pszPath, sIgnored);
}

#endif

} // namespace

TempDir::TempDir() {
    std::random_device sRandom;
    fs::path sPath;
    do {
        sPath = fs::temp_directory_path() / ("article-" + std::to_string(sRandom()));
    } while (!fs::create_directory(sPath));
    sFolder = (sPath / "").string();
    if (sFolder.size() >= Folder::MAX_PATH_LENGTH)
        return;
    for (Folder& sEntry : asFolders) {
        if (sEntry.acPath[0] == '\0') {
            std::memcpy(sEntry.acPath, sFolder.c_str(), sFolder.size() + 1);
            sEntry.nProcess = getpid();
            return;
        }
    }
}

TempDir::~TempDir() {
    std::error_code sIgnored;
    fs::remove_all(sFolder, sIgnored);
    for (Folder& sEntry : asFolders) {
        if (sEntry.nProcess == getpid() && sFolder == sEntry.acPath)
            sEntry.acPath[0] = '\0';
    }
}

void TempDir::RemoveAll() noexcept {
    for (Folder& sEntry : asFolders) {
        if (sEntry.acPath[0] != '\0' && sEntry.nProcess == getpid()) {
            RemoveFolder(sEntry.acPath);
            sEntry.acPath[0] = '\0';
        }
    }
}

std::string TempDir::GetPath(std::string_view sName) const {
    return sFolder + std::string(sName);
}

std::string TempDir::Write(std::string_view sName, std::string_view sBytes) const {
    std::string sPath = GetPath(sName);
    fs::create_directories(fs::path(sPath).parent_path());
    std::ofstream(sPath, std::ios::binary) << sBytes;
    return sPath;
}

std::string TempDir::Read(std::string_view sName) const {
    std::ostringstream sBytes;
    sBytes << std::ifstream(GetPath(sName), std::ios::binary).rdbuf();
    return sBytes.str();
}
