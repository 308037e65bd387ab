#pragma once

#include <cstdint>

/// The room that a cell leaves free around its content, in pixels.
struct CellMargins {
    int32_t nLeft = 0;
    int32_t nTop = 0;
    int32_t nRight = 0;
    int32_t nBottom = 0;
    /// What the left margin measures in pixels of the screen, where that is how it was given. The
    /// indents inside it are scaled together with it.
    int32_t nScreenLeft = 0;
};
