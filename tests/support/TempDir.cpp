#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace fs = std::filesystem;

TempDir::TempDir() {
    std::random_device sRandom;
    fs::path sPath;
    do {
        sPath = fs::temp_directory_path() / ("article-" + std::to_string(sRandom()));
    } while (!fs::create_directory(sPath));
    sFolder = (sPath / "").string();
}

TempDir::~TempDir() {
    std::error_code sIgnored;
    fs::remove_all(sFolder, sIgnored);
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
