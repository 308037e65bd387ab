#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

/// The bytes of a file; nothing when it is missing or cannot be read to its end.
[[nodiscard]] std::optional<std::string> ReadWholeFile(const std::string& sPath);

/// Creates or replaces a file atomically: a kill or a full disk leaves the old bytes or the new.
[[nodiscard]] bool ReplaceWholeFile(const std::string& sPath, std::string_view sBytes);

} // namespace Platform
