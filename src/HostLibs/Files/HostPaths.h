#pragma once

#include "Platform/Export.h"

#include <string>

/// Where the host keeps the files that the engine reads and writes. A field left empty takes its
/// default.
struct HostPaths {
    /// Holds the style sheet. By default the folder of the running program.
    std::string sProgramDir{};

    /// Holds the reader's highlights. By default the program folder.
    std::string sInstallDir{};

    /// The engine's settings. By default "ArticleEngine.ini" in the program folder.
    std::string sDefaultProfile{};

    /// The reader's font size. By default "ArticleUser.ini" in the install folder.
    std::string sUserProfile{};
};

/// Call it before the first article is opened: some settings are read once for the process.
ARTICLE_API void SetHostPaths(const HostPaths& sPaths);

/// The paths in force, with the defaults filled in and both folders ending in a separator.
[[nodiscard]] ARTICLE_API const HostPaths& GetHostPaths();
