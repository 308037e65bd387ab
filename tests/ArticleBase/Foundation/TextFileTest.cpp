/*
 * Checks that a text file is delivered as cleaned lines of limited length, and that files too
 * large to be read are refused when opened.
 */
#include "ArticleBase/Foundation/TextFile.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

TEST(TextFile, DeliversCleanLinesOfAtMost199Characters) {
    const TempDir sFolder;
    // The tab becomes a blank, the carriage returns go, and the 250 characters arrive as 199 and
    // 51.
    sFolder.Write("lines.txt", " \n\na\tb\r\r\n" + std::string(250, 'x') + "\nlast");
    TextFile sFile;
    EXPECT_FALSE(sFile.Open("missing.txt", sFolder.GetPath().c_str()));
    EXPECT_EQ(sFile.NextLine(), nullptr);
    ASSERT_TRUE(sFile.Open("lines.txt", sFolder.GetPath().c_str()));

    ASSERT_TRUE(sFile.SkipBlankLines());
    EXPECT_STREQ(sFile.CurrentLine(), "a b");
    EXPECT_EQ(sFile.NextLine(), std::string(199, 'x'));
    EXPECT_EQ(sFile.NextLine(), std::string(51, 'x'));
    EXPECT_STREQ(sFile.NextLine(), "last");
    EXPECT_EQ(sFile.NextLine(), nullptr);
    EXPECT_FALSE(sFile.SkipBlankLines());

    sFile.Rewind();
    EXPECT_STREQ(sFile.CurrentLine(), " ");
}

// Every line of an endless file is empty, and its end never comes.
TEST(TextFile, ReadsNoFileThatNeverEnds) {
    const TempDir sFolder;
    const std::string sSparse = sFolder.Write("sparse.sty", "[Fonts]\n");
    // The sparse file claims 64 GiB but takes up hardly any disk space. The time limit below shows
    // that none of these files is read through before it is refused.
    std::filesystem::resize_file(sSparse, 64ULL << 30);
    const std::string sLong = sFolder.Write("long.sty", std::string(17 << 20, '\n'));
    const auto sStart = std::chrono::steady_clock::now();
    TextFile sFile;
    for (const char* pszName : {"/dev/zero", sSparse.c_str(), sLong.c_str()}) {
        EXPECT_FALSE(sFile.Open(pszName, nullptr)) << pszName;
        EXPECT_EQ(sFile.NextLine(), nullptr) << pszName;
    }
    EXPECT_LT(std::chrono::steady_clock::now() - sStart, std::chrono::seconds(2));
}
