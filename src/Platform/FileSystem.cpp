#include "Platform/FileSystem.h"

namespace Platform {

std::string ResolvePath(const std::string& sFolder, const std::string& sPath) {
    if (sPath.empty() || IsAbsolutePath(sPath))
        return sPath;
    return WithTrailingSeparator(sFolder) + sPath;
}

} // namespace Platform
