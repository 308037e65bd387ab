#pragma once

#include <cstdint>

struct ZArticleFont {
    /// The three text sizes that the reader chooses from.
    enum FontSizes : int32_t { SMALL = 0, REGULAR = 1, LARGE = 2 };
};

struct UserHiliteColors {
    /// The colours in which the reader highlights words. The style sheet says how they look.
    enum Colors : uint32_t { NONE = 0, COLOR_1 = 1, COLOR_2 = 2, COLOR_3 = 3, COLOR_4 = 4 };

    /// Whether the value is one of the colours, which alone are drawn and kept in the store.
    [[nodiscard]] static constexpr bool IsColor(uint32_t nValue) {
        return nValue >= COLOR_1 && nValue <= COLOR_4;
    }
};
