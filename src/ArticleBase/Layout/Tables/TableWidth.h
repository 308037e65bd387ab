#pragma once

#include <cstdint>

/// The WIDTH that the markup gives a table or a cell. A value of 0 or less is none.
struct TableWidth {
    int32_t nValue = 0;
    bool bPercent = false;

    [[nodiscard]] int32_t GetPixels() const { return !bPercent && nValue > 0 ? nValue : 0; }
    [[nodiscard]] int32_t GetPercent() const { return bPercent && nValue > 0 ? nValue : 0; }
};
