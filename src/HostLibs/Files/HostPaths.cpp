/*
 * Keeps one set of host paths for the process and fills its empty fields with defaults.
 * SetHostPaths replaces the set as a whole, so an empty field returns to its default and does not
 * keep its earlier value.
 */
#include "HostLibs/Files/HostPaths.h"

#include "Platform/FileSystem.h"

namespace {

HostPaths WithDefaults(HostPaths sPaths) {
    if (sPaths.sProgramDir.empty())
        sPaths.sProgramDir = Platform::GetProgramFolder();
    if (sPaths.sInstallDir.empty())
        sPaths.sInstallDir = sPaths.sProgramDir;
    // The separators must be in place before the profile names are joined on below.
    sPaths.sProgramDir = Platform::WithTrailingSeparator(sPaths.sProgramDir);
    sPaths.sInstallDir = Platform::WithTrailingSeparator(sPaths.sInstallDir);

    if (sPaths.sDefaultProfile.empty())
        sPaths.sDefaultProfile = sPaths.sProgramDir + "ArticleEngine.ini";
    if (sPaths.sUserProfile.empty())
        sPaths.sUserProfile = sPaths.sInstallDir + "ArticleUser.ini";
    return sPaths;
}

HostPaths& GetPathsInForce() {
    static HostPaths sPaths = WithDefaults({});
    return sPaths;
}

} // namespace

void SetHostPaths(const HostPaths& sPaths) {
    GetPathsInForce() = WithDefaults(sPaths);
}

const HostPaths& GetHostPaths() {
    return GetPathsInForce();
}
