/*
 * Exercises ZFile on real files in a temporary folder: opening, reading, writing, seeking, and who
 * closes the handle. Failures show as -1 or false, not as exceptions. The last test goes through
 * ZfileCompression, which reports the length of a file that is stored plainly.
 */
#include "HostLibs/Files/ZFile.h"
#include "HostLibs/Files/ZfileCompression.h"
#include "support/TestProfile.h"

#include <gtest/gtest.h>

namespace {

// Read may return -1, which is raised to 0 so that a failure gives an empty string.
std::string ReadSome(ZFileBase& sFile, int nCount) {
    std::string sBytes(nCount, '\0');
    sBytes.resize(std::max(sFile.Read(sBytes.data(), nCount), 0));
    return sBytes;
}

TEST(ZFile, WritesSeeksAndReadsBytesUnchanged) {
    const TempDir sDir;
    // A text mode would alter the line ends or stop at \x1A; the literal is split so that c is not
    // taken for another hexadecimal digit.
    const std::string sBytes = "a\nb\r\n\x1A"
                               "c";
    sDir.Write("f", "longer than what replaces it");
    {
        ZFile sFile(sDir.GetPath("f"), ZFile::MODE_CREATE);
        // Position 0 at the end shows that the longer old content is gone.
        EXPECT_EQ(sFile.SeekToEnd(), 0);
        EXPECT_EQ(sFile.Write(sBytes.data(), 7), 7);
        sFile.Flush();
    }
    EXPECT_EQ(sDir.Read("f"), sBytes);

    ZFile sFile;
    ASSERT_TRUE(sFile.Open("f", sDir.GetPath(), ZFile::MODE_READ, ZFile::PERMIT_READ_WRITE));
    EXPECT_EQ(sFile.Seek(2, SEEK_SET), 2);
    EXPECT_EQ(sFile.Length(), 7);
    EXPECT_EQ(sFile.Position(), 2);
    EXPECT_EQ(ReadSome(sFile, 100), sBytes.substr(2));
    EXPECT_EQ(sFile.Write("x", 1), -1);
}

TEST(ZFile, FailsQuietlyWhenNotOpen) {
    const TempDir sDir;
    for (const std::string& sPath : {sDir.GetPath("missing"), sDir.GetPath(), std::string()}) {
        ZFile sFile(sPath, ZFile::MODE_READ);
        char c = 0;
        EXPECT_FALSE(ZFile(sFile).IsOpen());
        EXPECT_EQ(sFile.Read(&c, 1), -1);
        EXPECT_EQ(sFile.Write(&c, 1), -1);
        EXPECT_EQ(sFile.SeekToBegin(), -1);
        EXPECT_EQ(sFile.Length(), -1);
        sFile.Flush();
        EXPECT_FALSE(sFile.Close());
    }
}

TEST(ZFile, EmptiesAFileThatItOpensForReading) {
    const TempDir sDir;
    // With these two arguments an existing file is emptied, yet a missing one is not created.
    ZFile sFile(sDir.Write("f", "old"), 0x0200, 0x0180);
    EXPECT_EQ(sFile.Length(), 0);
    EXPECT_EQ(sFile.Write("x", 1), -1);
    EXPECT_FALSE(ZFile(sDir.GetPath("missing"), 0x0200, 0x0180).IsOpen());
}

TEST(ZFile, ClosesOnlyHandlesOfItsOwn) {
    const TempDir sDir;
    ZFile sFirst(sDir.Write("f", "abc"), ZFile::MODE_READ);
    ZFile sSecond(sDir.Write("g", "xyz"), ZFile::MODE_READ);
    {
        // Made from a bare handle, so its end must leave sFirst open.
        ZFileBase sBorrower(sFirst.GetHandle());
        EXPECT_EQ(ReadSome(sBorrower, 1), "a");
    }
    const ZFile& sSame = sFirst;
    // Assigning to itself must not close the handle first; the next read would fail.
    sFirst = sSame;
    EXPECT_EQ(ReadSome(sFirst, 1), "b");

    // The copy reads on at c, after the a and b read before, and outlasts the closing of sFirst.
    sSecond = sFirst;
    EXPECT_TRUE(sFirst.Close());
    EXPECT_EQ(ReadSome(sSecond, 1), "c");
}

TEST(ZFile, BuildsABasePathInTheInstallFolder) {
    const TestProfile sHost;
    sHost.Write("titles.NMS", "");
    // A bare name and a full path with its extension both end as the same path without extension.
    for (std::string sPath : {std::string("titles"), sHost.GetPath("titles.nms")}) {
        EXPECT_TRUE(ZFile::BuildPath(sPath, "NMS"));
        EXPECT_EQ(sPath, sHost.GetPath("titles"));
    }
    std::string sMissing = "other";
    EXPECT_FALSE(ZFile::BuildPath(sMissing, "NMS"));
}

TEST(ZfileCompression, TakesAStoredFileAsItIs) {
    const TempDir sDir;
    ZfileCompression sCompression;
    EXPECT_TRUE(sCompression.examine(sDir.Write("f", "abc")));
    EXPECT_EQ(sCompression.uncompressedLength(), 3);
    EXPECT_FALSE(sCompression.examine(sDir.GetPath("missing")));
    EXPECT_NE(sCompression.getErrMsg(), "");
}

} // namespace
