#include "ArticleBase/Foundation/TextFile.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

TEST(TextFile, DeliversCleanLinesOfAtMost199Characters) {
    const TempDir sFolder;
    sFolder.Write("lines.txt", " \n\na\tb\r\r\n" + std::string(250, 'x') + "\nlast");
    TextFile sFile;
    EXPECT_FALSE(sFile.Open("missing.txt", sFolder.GetPath().c_str(), "rb"));
    EXPECT_EQ(sFile.NextLine(), nullptr);
    ASSERT_TRUE(sFile.Open("lines.txt", sFolder.GetPath().c_str(), "rb"));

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
