#pragma once

#include <cstdint>

/// A font as a viewport hands it out. On Windows it is the font's handle.
using FontID = uintptr_t;

inline constexpr FontID INVALID_FONT_ID = ~FontID{0};
