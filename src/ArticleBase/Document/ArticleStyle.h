#pragma once

#include "ArticleBase/Layout/CellMargins.h"

#include <cstdint>

class StyleSheet;
class Viewport;

/// The style of a caption's plain text.
inline constexpr const char* CAPTION_STYLE = "CAPTION";

/// The style sheet in the host's program folder, set to the host's base size; null when it cannot
/// be read. All articles share it, and it lasts as long as the process.
[[nodiscard]] StyleSheet* LoadStyleSheet();

/// The sheet's margins for an article or a caption, in pixels of the surface; none in a view that
/// they would crowd.
[[nodiscard]] CellMargins LoadMargins(const StyleSheet& sSheet, bool bCaption,
                                      const Viewport& sSurface, uint32_t nViewWidth);
