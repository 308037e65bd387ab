/*
 * Checks that replacing a file is all or nothing and that reading one leaks no handle. The faults
 * are real or injected: a limit on file size stands in for a full disk, and allocations are made
 * to fail in turn.
 */
#include "Platform/WholeFile.h"
#include "support/FailingMemory.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>

namespace {

namespace fs = std::filesystem;

TEST(WholeFile, ReplacesAFileAndKeepsItsRights) {
    const TempDir sDir;
    const std::string sPath = sDir.Write("f", "old");
    const fs::perms ePrivate = fs::perms::owner_read | fs::perms::owner_write;
    fs::permissions(sPath, ePrivate);

    const std::string sBytes(100'000, 'n');
    EXPECT_TRUE(Platform::ReplaceWholeFile(sPath, sBytes));
    EXPECT_EQ(Platform::ReadWholeFile(sPath, UINT64_MAX), sBytes);
    EXPECT_EQ(fs::status(sPath).permissions(), ePrivate);
    EXPECT_EQ(Platform::ReadWholeFile(sDir.GetPath("missing"), UINT64_MAX), std::nullopt);
}

TEST(WholeFile, LeavesTheOldFileAndNoDraftWhenTheDiskIsFull) {
    const TempDir sDir;
    const std::string sPath = sDir.Write("f", "old");

    rlimit sUsual{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &sUsual), 0);
    // Only the soft limit drops, so the process may raise it again afterwards.
    const rlimit sFull{.rlim_cur = 10, .rlim_max = sUsual.rlim_max};
    // Writing past the limit raises SIGXFSZ, which ends the process by default; ignored, it lets
    // the write fail with an error instead.
    const auto psUsualHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &sFull), 0);
    const bool bReplaced = Platform::ReplaceWholeFile(sPath, "more than ten bytes");
    // Limit and handler belong to the whole process, so both go back before any expectation can
    // write a message.
    setrlimit(RLIMIT_FSIZE, &sUsual);
    std::signal(SIGXFSZ, psUsualHandler);

    EXPECT_FALSE(bReplaced);
    EXPECT_EQ(sDir.Read("f"), "old");
    // The one entry is the old file itself; a draft left behind would make two.
    EXPECT_EQ(std::distance(fs::directory_iterator(sDir.GetPath()), {}), 1);
}

TEST(WholeFile, ClosesTheFileWhenMemoryRunsOutWhileReading) {
    const TempDir sDir;
    const std::string sPath = sDir.Write("f", std::string(100'000, 'r'));
    const auto CountOpenFiles = [] {
        // The iterator holds a descriptor of its own while it counts, which adds the same to both
        // counts.
        return std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator());
    };
    const auto nBefore = CountOpenFiles();
    FailEachAllocationOf([] {},
                         [&] { static_cast<void>(Platform::ReadWholeFile(sPath, UINT64_MAX)); },
                         [&](bool /*bDone*/, size_t nNth) {
                             EXPECT_EQ(CountOpenFiles(), nBefore) << "failing from " << nNth;
                         });
}

} // namespace
