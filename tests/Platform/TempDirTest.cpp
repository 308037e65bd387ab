// The tests' own folders, which must go however a test ends.

#include "support/TempDir.h"
#include "Platform/Sanitizer.h"
#include "support/FailingMemory.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

namespace {

void* volatile pvLost = nullptr;

constexpr int LEAK_EXIT_CODE = 1;

/// What a child process that ran a fault in a folder of its own left behind.
struct ChildsEnd {
    std::string sFolder;
    int nStatus = 0;
    std::string sReport;
};

/// Runs a fault in a child process that has a folder of its own. The child's report goes to a file
/// in the folder sBeside.
ChildsEnd RunInAChild(void (*pfnFault)(), const TempDir& sBeside) {
    ChildsEnd sEnd;
    const std::string sReportFile = sBeside.GetPath("report");
    int anPipe[2];
    if (pipe(anPipe) != 0)
        return sEnd;
    const pid_t nChild = fork();
    if (nChild == 0) {
        close(anPipe[0]);
        dup2(open(sReportFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDERR_FILENO);
        const TempDir sOwn;
        const std::string sPath = sOwn.GetPath();
        const bool bTold =
            write(anPipe[1], sPath.data(), sPath.size()) == static_cast<ssize_t>(sPath.size());
        close(anPipe[1]);
        if (bTold)
            pfnFault();
        _exit(0);
    }
    close(anPipe[1]);
    char acBuffer[256];
    for (ssize_t nRead; (nRead = read(anPipe[0], acBuffer, sizeof acBuffer)) > 0;)
        sEnd.sFolder.append(acBuffer, static_cast<size_t>(nRead));
    close(anPipe[0]);
    waitpid(nChild, &sEnd.nStatus, 0);
    sEnd.sReport = sBeside.Read("report");
    return sEnd;
}

/// Blocks that nothing points to any more. Several, so that a copy of a pointer left in a
/// register or on the stack keeps none but the last from being reported.
[[gnu::noinline]] void LoseBlocks() {
    for (int nBlock = 0; nBlock < 8; ++nBlock)
        pvLost = std::malloc(64);
    pvLost = nullptr;
}

// A sanitizer's report ends the process without unwinding. A child process that a test forks
// removes its own folders then, and leaves its parent's.
TEST(TempDir, GoesWhenASanitizerEndsTheProcess) {
    if (!Platform::HEAP_IS_WATCHED)
        GTEST_SKIP() << "no sanitizer in this build";
    // The leak report comes at exit, after the statics are gone, with the child's folder still
    // there; the report under failing memory comes where the low-memory tests spend their time.
    const struct {
        const char* pszFault;
        void (*pfnFault)();
        int nExitCode;
        const char* pszReport;
    } asCases[] = {
        {"undefined behaviour",
         [] {
             volatile int nLarge = INT_MAX;
             nLarge = nLarge + 1;
         },
         1, "runtime error"},
        {"a write past a block",
         [] {
             const auto pnBlock = std::make_unique<volatile int[]>(2);
             pnBlock[2] = 1;
         },
         1, "heap-buffer-overflow"},
        {"a write past a block while memory fails",
         [] {
             const auto pnBlock = std::make_unique<volatile int[]>(2);
             const MemoryFailure sFailure(1);
             pnBlock[2] = 1;
         },
         1, "heap-buffer-overflow"},
        {"a leak at exit",
         [] {
             LoseBlocks();
             std::exit(0);
         },
         LEAK_EXIT_CODE, "detected memory leaks"},
    };
    const TempDir sParents;
    for (const auto& sCase : asCases) {
        const ChildsEnd sEnd = RunInAChild(sCase.pfnFault, sParents);
        ASSERT_FALSE(sEnd.sFolder.empty()) << sCase.pszFault;
        EXPECT_TRUE(WIFEXITED(sEnd.nStatus) && WEXITSTATUS(sEnd.nStatus) == sCase.nExitCode)
            << sCase.pszFault << ": " << sEnd.nStatus << "\n"
            << sEnd.sReport;
        EXPECT_FALSE(std::filesystem::exists(sEnd.sFolder)) << sCase.pszFault;
        EXPECT_TRUE(std::filesystem::exists(sParents.GetPath())) << sCase.pszFault;
        EXPECT_NE(sEnd.sReport.find(sCase.pszReport), std::string::npos)
            << sCase.pszFault << ": " << sEnd.sReport;
        EXPECT_EQ(sEnd.sReport.find("nested bug"), std::string::npos)
            << sCase.pszFault << ": " << sEnd.sReport;
    }
}

// What may not be removed stays, and the rest goes: a report must not wait for ever on a folder
// that its test made read-only. Root may remove anything, so only another user meets this.
TEST(TempDir, RemovesWhatItMayOnAReportAndEnds) {
    const pid_t nChild = fork();
    if (nChild == 0) {
        const TempDir sOwn;
        const std::string sKept = sOwn.Write("kept/file", "x");
        sOwn.Write("loose", "x");
        namespace fs = std::filesystem;
        fs::permissions(fs::path(sKept).parent_path(),
                        fs::perms::owner_read | fs::perms::owner_exec);
        alarm(10);
        TempDir::RemoveAll();
        alarm(0);
        const bool bLooseGone = !fs::exists(sOwn.GetPath("loose"));
        std::error_code sIgnored;
        fs::permissions(fs::path(sKept).parent_path(), fs::perms::owner_all, sIgnored);
        fs::remove_all(sOwn.GetPath(), sIgnored);
        _exit(bLooseGone ? 0 : 2);
    }
    int nStatus = 0;
    waitpid(nChild, &nStatus, 0);
    EXPECT_TRUE(WIFEXITED(nStatus) && WEXITSTATUS(nStatus) == 0) << nStatus;
}

} // namespace
