// The tests' own folders, which must go however a test ends.

#include "support/TempDir.h"
#include "Platform/Sanitizer.h"

#include <gtest/gtest.h>

#include <climits>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

namespace {

/// Runs a fault in a child process that has a folder of its own. Answers the folder's path.
std::string FolderOfAChildThat(void (*pfnFault)(), int& nStatus) {
    int anPipe[2];
    if (pipe(anPipe) != 0)
        return {};
    const pid_t nChild = fork();
    if (nChild == 0) {
        close(anPipe[0]);
        dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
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
    std::string sPath;
    char acBuffer[256];
    for (ssize_t nRead; (nRead = read(anPipe[0], acBuffer, sizeof acBuffer)) > 0;)
        sPath.append(acBuffer, static_cast<size_t>(nRead));
    close(anPipe[0]);
    waitpid(nChild, &nStatus, 0);
    return sPath;
}

// A sanitizer's report ends the process without unwinding. A child process that a test forks
// removes its own folders then, and leaves its parent's.
TEST(TempDir, GoesWhenASanitizerEndsTheProcess) {
    if (!Platform::HEAP_IS_WATCHED)
        GTEST_SKIP() << "no sanitizer in this build";
    const struct {
        const char* pszFault;
        void (*pfnFault)();
    } asCases[] = {
        {"undefined behaviour",
         [] {
             volatile int nLarge = INT_MAX;
             nLarge = nLarge + 1;
         }},
        {"a write past a block",
         [] {
             const auto pnBlock = std::make_unique<volatile int[]>(2);
             pnBlock[2] = 1;
         }},
    };
    const TempDir sParents;
    for (const auto& sCase : asCases) {
        int nStatus = 0;
        const std::string sChilds = FolderOfAChildThat(sCase.pfnFault, nStatus);
        ASSERT_FALSE(sChilds.empty()) << sCase.pszFault;
        EXPECT_TRUE(WIFEXITED(nStatus) && WEXITSTATUS(nStatus) == 1)
            << sCase.pszFault << ": " << nStatus;
        EXPECT_FALSE(std::filesystem::exists(sChilds)) << sCase.pszFault;
        EXPECT_TRUE(std::filesystem::exists(sParents.GetPath())) << sCase.pszFault;
    }
}

} // namespace
