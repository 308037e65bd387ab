#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

/// The largest file of each kind that is read whole, far above any real one. A larger file counts
/// as one that cannot be read: it is not loaded, and not written over. docs/formats gives them.
inline constexpr uint64_t PROFILE_LIMIT = 64ULL << 20; ///< Profiles and the highlights file.
inline constexpr uint64_t LIST_LIMIT = 256ULL << 20;   ///< Media, link and title lists.
inline constexpr uint64_t STYLE_SHEET_LIMIT = 16ULL << 20;

/// The bytes of a file; nothing when it is missing, cannot be read to its end, or holds more than
/// nLimit bytes. PathExists tells the first case from the others.
[[nodiscard]] std::optional<std::string> ReadWholeFile(const std::string& sPath, uint64_t nLimit);

/// Whether ReadWholeFile could open the file and would find it within the limit.
[[nodiscard]] bool CanReadFile(const std::string& sPath, uint64_t nLimit);

/// Creates or replaces a file atomically: a kill or a full disk leaves the old bytes or the new.
[[nodiscard]] bool ReplaceWholeFile(const std::string& sPath, std::string_view sBytes);

} // namespace Platform
