#include "Platform/Process.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

namespace {

TEST(Process, PassesTheArgumentUninterpreted) {
    // Reading from a named pipe waits for the program without a clock.
    const TempDir sDir;
    const std::string sPipe = sDir.GetPath("pipe");
    ASSERT_EQ(mkfifo(sPipe.c_str(), 0600), 0);

    const std::string sArgument = "a \"b\"; $(echo c)";
    Platform::StartProgram("printf >'" + sPipe + "' %s", sArgument);
    std::string sPrinted;
    std::getline(std::ifstream(sPipe), sPrinted);
    EXPECT_EQ(sPrinted, sArgument);
}

} // namespace
