#pragma once

#include "ArticleBase/Layout/HiliteRange.h"

#include <cstddef>
#include <cstdint>
#include <utility>

/// Walks the reader's highlights of one section in step with its text. Offsets are asked for in
/// ascending order, and each question moves at most one range on.
class UserHiliteCursor {
public:
    UserHiliteCursor() = default;
    /// Keeps a copy, because another window may replace the stored list at any time.
    explicit UserHiliteCursor(HiliteRangeList _sRanges) : sRanges(std::move(_sRanges)) {}

    [[nodiscard]] bool IsAtEnd() const { return nCurrent == sRanges.size(); }

    /// The range that meets the text from nFirst to nLast, or null.
    [[nodiscard]] const HiliteRange* MoveTo(uint32_t nFirst, uint32_t nLast) {
        if (!IsAtEnd() && nFirst > sRanges[nCurrent].R2)
            ++nCurrent;
        if (IsAtEnd())
            return nullptr;
        const HiliteRange& sRange = sRanges[nCurrent];
        return nFirst <= sRange.R2 && nLast >= sRange.R1 ? &sRange : nullptr;
    }

private:
    HiliteRangeList sRanges;
    size_t nCurrent = 0;
};
