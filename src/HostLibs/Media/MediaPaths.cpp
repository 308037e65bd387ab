/*
 * Joins profile entries to the install folder, and picture names to the folder found that way.
 */
#include "HostLibs/Media/MediaPaths.h"

#include "HostLibs/Settings/ZProf.h"
#include "Platform/FileSystem.h"

using Platform::ResolvePath;

std::string GetMediaPath(const char* pszKey, const char* pszDefault) {
    return ResolvePath(ZProf::GetInstallDir(), ZProf().Get(MEDIA_SECTION, pszKey, pszDefault));
}

std::string GetPicturePath(const char* pszFolderKey, const char* pszDefaultFolder,
                           std::string_view sName) {
    // Refuses separators and the drive colon: "a/b" gives an empty path, "car" gives "car.bmp" in
    // the folder.
    if (sName.empty() || sName.find_first_of("/\\:") != std::string_view::npos)
        return {};
    return ResolvePath(GetMediaPath(pszFolderKey, pszDefaultFolder), std::string(sName) + ".bmp");
}
