/*
 * Runs throwing functions through both forms of Guarded, the one that answers with a bool and the
 * one that answers with a given fallback value, and counts the assertions that each fault raises.
 */
#include "Platform/Guarded.h"
#include "support/AssertionCounter.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <vector>

namespace {

TEST(Guarded, StopsRunningOutOfMemoryQuietlyAndReportsEveryOtherFault) {
    const struct {
        const char* pszName;
        void (*pfnThrow)();
        int nReports;
    } asCases[] = {
        {"bad_alloc", [] { throw std::bad_alloc(); }, 0},
        {"at()", [] { static_cast<void>(std::map<int, int>().at(1)); }, 1},
        {"logic error", [] { throw std::logic_error("logic"); }, 1},
        {"no std::exception", [] { throw 5; }, 1},
    };
    for (const auto& sCase : asCases) {
        const AssertionCounter sAssertions;
        EXPECT_FALSE(Platform::Guarded(sCase.pfnThrow)) << sCase.pszName;
        EXPECT_EQ(Platform::Guarded(-1,
                                    [&] {
                                        // The return is never reached, but it gives the lambda the
                                        // int result that the fallback of -1 stands in for.
                                        sCase.pfnThrow();
                                        return 1;
                                    }),
                  -1)
            << sCase.pszName;
        // Both forms ran once, so a fault that is reported counts 2 here and bad_alloc 0.
        EXPECT_EQ(sAssertions.GetCount(), 2 * sCase.nReports) << sCase.pszName;
    }

    const AssertionCounter sAssertions;
    EXPECT_TRUE(Platform::Guarded([] {}));
    EXPECT_EQ(Platform::Guarded(-1, [] { return 1; }), 1);
    EXPECT_EQ(sAssertions.GetCount(), 0);
}

} // namespace
