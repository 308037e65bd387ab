#pragma once

#include <cstdint>

class StyleSheet;

/// The room left free on both sides of the text, in pixels.
struct Margins {
    uint16_t nLeft = 0;
    uint16_t nRight = 0;
};

/// The style sheet in the host's program folder, set to the host's base size; null when it cannot
/// be read. All articles share it, and it lasts as long as the process.
[[nodiscard]] StyleSheet* LoadStyleSheet();

/// The sheet's margins for an article or a caption; none in a view that they would crowd.
[[nodiscard]] Margins LoadMargins(const StyleSheet& sSheet, bool bCaption, uint32_t nViewWidth);
