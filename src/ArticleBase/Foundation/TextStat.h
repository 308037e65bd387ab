#pragma once

#include <cstdint>

/// The bits of the flag byte that goes with each character of article text.
struct TextStat {
    enum Flag : uint8_t {
        MARKED_OFFSET = 0x01, ///< The character belongs to a search hit.
        WORD_START = 0x02,
        WORD_END = 0x04,
        HYPHEN = 0x08,
        NAMED_CHAR = 0x10, ///< The character came from an entity.
    };
};
