/*
 * Checks the text classes from the bottom up: Buffer with its position, CharRange as a window on
 * part of a buffer, and RawText, which adds flags for each character. Ranges share the buffer's
 * data, so the tests look at both the limits of a range and the lifetime of what it points to.
 */
#include "ArticleBase/Foundation/RawText.h"

#include <gtest/gtest.h>

#include <sstream>

TEST(Buffer, AdvancingByExactlyTheRestAnswersFalse) {
    Buffer sWhole = Buffer::FromText("abc");
    CharRange sRange(Buffer::FromText("--abc--"), 2, 3);
    for (Buffer* psBuffer : {&sWhole, static_cast<Buffer*>(&sRange)}) {
        EXPECT_TRUE(psBuffer->Advance(2));
        EXPECT_EQ(psBuffer->GetRemainingText(), "c");
        psBuffer->Rewind();
        // False does not mean that nothing moved: the position is now at the end, with no
        // characters left.
        EXPECT_FALSE(psBuffer->Advance(3));
        EXPECT_EQ(psBuffer->GetNumberOfCharsRemaining(), 0U);
    }
}

TEST(Buffer, SearchesKeepToTheRange) {
    // The range of 9 from 5 ends at 13, inside the last "two" at 12 to 14, so there is no match.
    // An empty text is found where the search starts, and a failed search leaves the position
    // alone.
    const struct {
        uint32_t nStart, nLength;
        const char* pszText;
        bool bCaseSensitive;
        int nFoundAt;
    } asCases[] = {
        {0, 15, "two", true, 12}, {0, 15, "two", false, 4},       {5, 9, "two", false, -1},
        {5, 4, "", true, 5},      {0, 15, "\xE9T\xE9", false, 8}, {0, 0, "o", false, -1},
    };
    const Buffer sText = Buffer::FromText("one Two \xE9t\xE9 two");
    for (const auto& sCase : asCases) {
        CharRange sRange(sText, sCase.nStart, sCase.nLength);
        const bool bFound = sRange.FindString(sCase.pszText, sCase.bCaseSensitive);
        EXPECT_EQ(bFound, sCase.nFoundAt >= 0) << sCase.pszText;
        EXPECT_EQ(sRange.GetPosition(), bFound ? sCase.nFoundAt : sCase.nStart) << sCase.pszText;
    }

    // Seven characters leave the "c" at 7 just outside the range.
    CharRange sRange(Buffer::FromText("  a-b  c"), 0, 7);
    EXPECT_FALSE(sRange.FindChar('c'));
    EXPECT_TRUE(sRange.SkipChar(' ') && sRange.FindEitherChar('b', '-'));
    EXPECT_EQ(sRange.GetRemainingText(), "-b  ");
    EXPECT_TRUE(sRange.FindChar(' ') && sRange.SkipChar(' '));
    EXPECT_FALSE(sRange.SkipChar(' '));
}

TEST(Buffer, ForeignLanguageFoldsTheCaseOfAccentedLetters) {
    Buffer sText = Buffer::FromText("\xE9t\xE9");
    EXPECT_FALSE(sText.FindString("T\xC9", false));
    Buffer::SetForeignLanguage(true);
    EXPECT_TRUE(sText.FindString("T\xC9", false));
    // The setting is static and would carry over to later tests.
    Buffer::SetForeignLanguage(false);
}

TEST(Buffer, RangesSurviveGrowthAndTheirMaker) {
    const auto Report = [] {
        std::ostringstream sOut;
        BufferData::ReportUsage(sOut);
        return sOut.str();
    };
    {
        Buffer sText(4);
        // Answers false because six bytes do not fit in four, but "abcd" is kept. The data then
        // reads "abcd0123456789", and extending the range from 1 through 5 gives "bcd01".
        EXPECT_FALSE(sText.AppendBytes("abcdef", 6));
        CharRange sRange(sText, 1, 2);
        sText.GetData().Append("0123456789");
        EXPECT_TRUE(sRange.ExtendTo(CharRange(sText, 4, 2)));
        // The range keeps the old data alive after its maker has let go of it, hence two buffers
        // in the report.
        sText.Reset();
        EXPECT_EQ(sRange.GetText(), "bcd01");
        EXPECT_EQ(Report(), "\n\nNumber of buffers allocated: 2\nBytes used by buffers: 28\n");
    }
    EXPECT_EQ(Report(), "\n\nNumber of buffers allocated: 0\nBytes used by buffers: 0\n");
}

TEST(RawText, FindsFlagsAndWholeWords) {
    const Buffer sText = Buffer::FromText("-ab abc-");
    const Buffer sStats = Buffer::FromText({"\0\2\4\0\2\0\4\10", 8});
    RawText sRun(sText, sStats, 0, 7);

    EXPECT_FALSE(sRun.HasFlagInRange(TextStat::HYPHEN));
    EXPECT_FALSE(sRun.FindFlagBackward(TextStat::WORD_START));
    EXPECT_TRUE(sRun.FindWord("abc"));
    EXPECT_EQ(sRun.GetPosition(), 6U);
    EXPECT_TRUE(sRun.FindFlagBackward(TextStat::WORD_START));
    EXPECT_EQ(sRun.GetPosition(), 4U);
    // The search goes on from 4, past the word "ab", and the start of "abc" is no whole word.
    EXPECT_FALSE(sRun.FindWord("ab"));
}
