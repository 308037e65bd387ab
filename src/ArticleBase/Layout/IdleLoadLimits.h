#pragma once

#include <cstdint>

/// How much of the host's idle time the layout may take, in ticks of the viewport. The limits are
/// read from the profile when they are first needed.
struct IdleLoadLimits {
    int32_t nMinimumInterval = 250; ///< From the end of one step to the start of the next.
    int32_t nMaximumTime = 500;     ///< Of one step.

    [[nodiscard]] static const IdleLoadLimits& Get();

    /// Makes the next Get read the profile again. A key that is gone by then keeps its value.
    static void ReadAgain();
};
