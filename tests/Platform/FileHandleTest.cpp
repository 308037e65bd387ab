/*
 * Checks that opening by path takes regular files alone, turns down everything else at once, and
 * keeps to a length limit to the byte. Each test puts its files into a TempDir of its own and
 * sends one path through several ways of opening, which have to agree. The count of open files and
 * the elapsed time are checked beside the return values.
 */
#include "Platform/FileHandle.h"
#include "Platform/WholeFile.h"
#include "support/OpenFiles.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

/// A file that reports a length of 64 GiB and takes no room.
std::string MakeSparseFile(const TempDir& sDir, const char* pszName) {
    const std::string sPath = sDir.Write(pszName, "[Article]\r\n");
    // The suffix makes the shift 64 bits wide, as 2 to the power of 36 does not fit an int.
    fs::resize_file(sPath, 64ULL << 30);
    return sPath;
}

// A pipe without a writer would keep the open waiting for ever; a device may never end.
TEST(FileHandle, OpensOnlyFilesOnADiskAndNeverWaits) {
    const TempDir sDir;
    const std::string sFifo = sDir.GetPath("fifo");
    ASSERT_EQ(mkfifo(sFifo.c_str(), 0600), 0);
    // Taken before the first open, so that the comparison after the loop shows a handle left
    // behind by a refusal.
    const long nOpenBefore = CountOpenFiles();
    for (const std::string& sPath : {sDir.GetPath(), sFifo, std::string("/dev/zero"),
                                     std::string("/dev/null"), sDir.GetPath("missing")}) {
        const auto sStart = std::chrono::steady_clock::now();
        // On Linux a read-write open of a pipe succeeds at once, while a read-only one waits for a
        // writer, so each mode can go wrong in its own way.
        for (const uint16_t nMode : {Platform::OPEN_READ_ONLY, Platform::OPEN_READ_WRITE})
            EXPECT_EQ(Platform::OpenHandle(sPath, nMode, Platform::PERMIT_READ),
                      Platform::NO_FILE_HANDLE)
                << sPath;
        // With the largest limit, length cannot be the reason for a refusal.
        EXPECT_EQ(Platform::OpenReadStream(sPath, UINT64_MAX), nullptr) << sPath;
        EXPECT_EQ(Platform::ReadWholeFile(sPath, UINT64_MAX), std::nullopt) << sPath;
        EXPECT_FALSE(Platform::CanReadFile(sPath, UINT64_MAX)) << sPath;
        EXPECT_LT(std::chrono::steady_clock::now() - sStart, std::chrono::seconds(1)) << sPath;
    }
    EXPECT_EQ(CountOpenFiles(), nOpenBefore);

    const std::string sFile = sDir.Write("file", "bytes");
    const int nHandle =
        Platform::OpenHandle(sFile, Platform::OPEN_READ_ONLY, Platform::PERMIT_READ);
    ASSERT_NE(nHandle, Platform::NO_FILE_HANDLE);
    char acBytes[8] = {};
    // The handle waits as usual once it is open.
    EXPECT_EQ(Platform::ReadHandle(nHandle, acBytes, sizeof acBytes), 5);
    EXPECT_TRUE(Platform::CloseFileHandle(nHandle));
}

TEST(FileHandle, ReadsAWholeFileOnlyWithinItsLimit) {
    const TempDir sDir;
    const std::string sPath = sDir.Write("f", std::string(40'000, 'b'));
    // The limit is inclusive: 40,000 bytes pass at 40,000 and are refused at 39,999.
    EXPECT_EQ(Platform::ReadWholeFile(sPath, 40'000)->size(), 40'000U);
    EXPECT_TRUE(Platform::CanReadFile(sPath, 40'000));
    EXPECT_EQ(Platform::ReadWholeFile(sPath, 39'999), std::nullopt);
    EXPECT_FALSE(Platform::CanReadFile(sPath, 39'999));
    std::FILE* psStream = Platform::OpenReadStream(sPath, 40'000);
    EXPECT_NE(psStream, nullptr);
    if (psStream)
        std::fclose(psStream);
    EXPECT_EQ(Platform::OpenReadStream(sPath, 39'999), nullptr);

    const auto sStart = std::chrono::steady_clock::now();
    const std::string sSparse = MakeSparseFile(sDir, "sparse");
    for (const uint64_t nLimit : {Platform::PROFILE_LIMIT, Platform::LIST_LIMIT})
        EXPECT_EQ(Platform::ReadWholeFile(sSparse, nLimit), std::nullopt) << nLimit;
    EXPECT_LT(std::chrono::steady_clock::now() - sStart, std::chrono::seconds(1));
}

} // namespace
