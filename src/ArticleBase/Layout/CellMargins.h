#pragma once

#include <cstdint>

/// The room that a cell leaves free around its content, in pixels.
struct CellMargins {
    int32_t nLeft = 0;
    int32_t nTop = 0;
    int32_t nRight = 0;
    int32_t nBottom = 0;
};
