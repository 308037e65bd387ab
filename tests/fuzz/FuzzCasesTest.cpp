/*
 * Runs each fuzz target on its seed files and on shortened copies of them.
 */
#include "fuzz/FuzzTargets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

// The sanitizers and the debug assertions do the checking here.

TEST(FuzzTargets, TakeTheirSeedsWholeAndCutAnywhere) {
    for (const FuzzTarget& sTarget : GetFuzzTargets()) {
        size_t nSeeds = 0;
        for (const auto& sSeed : std::filesystem::directory_iterator(
                 std::filesystem::path(SEEDS_FOLDER) / sTarget.sName)) {
            SCOPED_TRACE(sSeed.path());
            std::ostringstream sBytes;
            sBytes << std::ifstream(sSeed.path(), std::ios::binary).rdbuf();
            const std::string sInput = sBytes.str();
            // Markup is cut at every byte, the rest in steps of 37: a seed of 100 bytes runs with
            // 100, 63 and 26.
            const size_t nStep = sTarget.sName == "markup" ? 1 : 37;
            for (size_t nCut = 0; nCut < sInput.size(); nCut += nStep)
                sTarget.psRun(std::string_view(sInput).substr(0, sInput.size() - nCut));
            ++nSeeds;
        }
        // An empty folder would otherwise pass without having tested anything.
        EXPECT_GT(nSeeds, 0U) << sTarget.sName;
    }
}
