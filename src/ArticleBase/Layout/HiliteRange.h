#pragma once

#include <cstdint>
#include <vector>

/// A run of words that the reader has coloured. The offsets count in the text of one section, so
/// they hold at any width and font size.
struct HiliteRange {
    uint32_t R1 = 0; ///< Where the first word starts.
    uint32_t R2 = 0; ///< Where the last word starts, not where it ends.
    uint32_t T = 0;  ///< The colour, 1 to 4.

    friend bool operator==(const HiliteRange&, const HiliteRange&) = default;
};

/// The runs of one section, in the order of the text.
using HiliteRangeList = std::vector<HiliteRange>;
