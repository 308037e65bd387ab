#pragma once

#include <string>
#include <string_view>

/// The profile section that says where the host's media are.
inline constexpr const char* MEDIA_SECTION = "Media";

/// The file or folder that a key of the media section names, taken from the install folder.
[[nodiscard]] std::string GetMediaPath(const char* pszKey, const char* pszDefault);

/// The path of "<name>.bmp" in the folder that the key names. Names come from markup, so one that
/// could lead out of the folder gives an empty path.
[[nodiscard]] std::string GetPicturePath(const char* pszFolderKey, const char* pszDefaultFolder,
                                         std::string_view sName);
