#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <unistd.h>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

/// The folders that are there, each with the process that made it: a child process that a test
/// forks has a copy of the list, and must leave its parent's folders alone.
std::vector<std::pair<std::string, int>>& GetFolders() {
    static std::vector<std::pair<std::string, int>> asFolders;
    return asFolders;
}

} // namespace

TempDir::TempDir() {
    std::random_device sRandom;
    fs::path sPath;
    do {
        sPath = fs::temp_directory_path() / ("article-" + std::to_string(sRandom()));
    } while (!fs::create_directory(sPath));
    sFolder = (sPath / "").string();
    GetFolders().emplace_back(sFolder, getpid());
}

TempDir::~TempDir() {
    std::error_code sIgnored;
    fs::remove_all(sFolder, sIgnored);
    std::erase(GetFolders(), std::pair(sFolder, static_cast<int>(getpid())));
}

void TempDir::RemoveAll() noexcept {
    for (const auto& [sFolder, nProcess] : GetFolders()) {
        std::error_code sIgnored;
        if (nProcess == getpid())
            fs::remove_all(sFolder, sIgnored);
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
