/*
 * Writes single bits into a stream of fixed size and reads them back through a second stream made
 * from the bytes.
 */
#include "ArticleBase/Foundation/BitStream.h"

#include <gtest/gtest.h>

TEST(BitStream, ReadsBackWhatWasWritten) {
    const std::string sBits = "101000011";
    BitStream sWriter(2);
    for (const char c : sBits)
        ASSERT_TRUE(sWriter.WriteBit(c == '1'));
    // The first bit goes into the highest place: 10100001 is 0xA1, and the ninth bit alone makes
    // 0x80.
    EXPECT_EQ(std::vector(sWriter.GetBytes().begin(), sWriter.GetBytes().end()),
              (std::vector<uint8_t>{0xA1, 0x80}));

    BitStream sReader(sWriter.GetBytes(), sWriter.GetNumberOfBits());
    // A stream made from existing bytes is for reading only.
    EXPECT_FALSE(sReader.WriteBit(true));
    std::string sRead;
    bool bBit = false;
    for (bool bMore = sReader.GetCurrentBit(bBit); bMore; bMore = sReader.GetNextBit(bBit))
        sRead += bBit ? '1' : '0';
    EXPECT_EQ(sRead, sBits);
}

TEST(BitStream, TakesOneBitLessThanItsBytesHold) {
    BitStream sWriter(1);
    EXPECT_TRUE(sWriter.WriteBits(true, 7));
    EXPECT_FALSE(sWriter.WriteBit(true));
    EXPECT_EQ(sWriter.GetNumberOfBits(), 7U);
}
