#pragma once

#include <string>
#include <string_view>

namespace Platform {

/// The folder of the running program, ending in a separator.
[[nodiscard]] std::string GetProgramFolder();

/// The folder with a separator at its end, so that a name can be appended. Empty stays empty.
[[nodiscard]] std::string WithTrailingSeparator(std::string sFolder);

[[nodiscard]] bool IsAbsolutePath(std::string_view sPath);

/// The path, taken from the folder when it is relative. An empty path stays empty.
[[nodiscard]] std::string ResolvePath(const std::string& sFolder, const std::string& sPath);

/// False only when the system says that nothing has this name. A file that is merely locked or
/// forbidden exists.
[[nodiscard]] bool PathExists(const std::string& sPath);

/// Whether the file lies on a disc or a like medium that cannot be written.
[[nodiscard]] bool IsOnReadOnlyMedium(const std::string& sPath);

/// Puts the file sFrom in the place of sTo in one step. A read-only sTo is not replaced.
[[nodiscard]] bool MoveFileOver(const std::string& sFrom, const std::string& sTo);

bool RemoveFile(const std::string& sPath);

} // namespace Platform
