#pragma once

// The texts of the commands that an article makes for the host. What comes from an article's text
// loses the characters that could close its value and so add keys or commands; all others stay.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace CommandStrings {

inline constexpr const char* PASTE_TO_NOTEBOOK = "!WordProcessorPaste";
inline constexpr const char* PASTE_TO_JOURNAL = "!JournalPaste";

/// Hands the first 100 characters to the host's search feature.
[[nodiscard]] std::string Search(std::string_view sSelection);

/// Nothing when the host has switched the look-up off.
[[nodiscard]] std::optional<std::string> LookUp(std::string_view sWord);

[[nodiscard]] std::string RelatedItems(int32_t lUId, std::string_view sTitle, bool bQuiet);

[[nodiscard]] std::string TableOfContents(const std::string& sTag, int32_t lUId,
                                          std::string_view sTitle, bool bQuiet);

/// Opens an article at an anchor.
[[nodiscard]] std::string OpenArticle(const std::string& sTag, int32_t lUId,
                                      std::string_view sAnchor);

} // namespace CommandStrings
