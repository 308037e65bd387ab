/*
 * Feeds Zdib with bitmaps made by MakeBmp, from memory and from files, whole and damaged. Wedge
 * gives the colour expected at each point, both for making a picture and for checking it in
 * ExpectWedge. Damaged input must leave an object whose isOk is false.
 */
#include "HostLibs/Bitmaps/Zdib.h"
#include "support/BmpWriter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr uint32_t ORANGE = 0x0080FF;
constexpr uint32_t NAVY = 0x801000;

// The slanted edge gives rows with 1, 4 and 7 NAVY pixels, so a picture that is flipped or
// mirrored does not match.
uint32_t Wedge(int nX, int nY) {
    return nX > 3 * nY ? ORANGE : NAVY;
}

/// On an exact copy, so that a read beyond the bytes is caught.
Zdib FromBytes(std::string_view sBytes) {
    return Zdib(std::vector<unsigned char>(sBytes.begin(), sBytes.end()));
}

// Overwrites four bytes, lowest first, as BMP headers store their numbers: 66 becomes 42 00 00 00
// in hexadecimal.
std::string WithNumber(std::string sBytes, size_t nOffset, uint32_t nValue) {
    for (size_t n = 0; n < 4; ++n)
        sBytes[nOffset + n] = static_cast<char>(nValue >> (8 * n));
    return sBytes;
}

void ExpectWedge(const Zdib& sPicture) {
    ASSERT_EQ(sPicture.width(), 11);
    ASSERT_EQ(sPicture.height(), 3);
    for (int nY = 0; nY < 3; ++nY) {
        for (int nX = 0; nX < 11; ++nX)
            ASSERT_EQ(sPicture.pixel(nX, nY), Wedge(nX, nY)) << nX << ", " << nY;
    }
}

TEST(Zdib, ReadsEveryDepthInBothRowOrders) {
    for (const int nBits : {1, 4, 8, 24, 32}) {
        // A negative height means that the top row comes first.
        for (const int nHeight : {3, -3}) {
            SCOPED_TRACE(testing::Message() << nBits << " bits, height " << nHeight);
            ExpectWedge(FromBytes(MakeBmp(11, nHeight, Wedge, nBits)));
        }
    }
}

TEST(Zdib, ReadsMasksOnlyWhenTheyGiveTheUsualOrder) {
    // Compression 3 announces colour masks. They take 12 bytes after the 54 of the headers, so the
    // pixels now start at 66.
    std::string sBmp = WithNumber(WithNumber(MakeBmp(11, 3, Wedge, 32), 30, 3), 10, 66);
    // The length is given because the bytes contain zeros, which would otherwise end the string.
    sBmp.insert(54, std::string("\0\0\xFF\0\0\xFF\0\0\xFF\0\0\0", 12));
    ExpectWedge(FromBytes(sBmp));
    // Changes the first mask from 0xFF0000 to 0xFF, the same as the third.
    EXPECT_FALSE(FromBytes(WithNumber(sBmp, 54, 0xFF)).isOk());
}

TEST(Zdib, ReadsAStretchOfAFile) {
    const TempDir sFolder;
    const std::string sBmp = MakeBmp(11, 3, Wedge, 4);
    const std::string sPath = sFolder.Write("pictures", "abc" + sBmp + "xyz");
    const auto lSize = static_cast<int32_t>(sBmp.size());

    ExpectWedge(Zdib(sPath, 3));
    ExpectWedge(Zdib(sPath, 3, lSize));
    // One byte short is refused, while the extra xyz after the picture does no harm when no size
    // is given.
    EXPECT_FALSE(Zdib(sPath, 3, lSize - 1).isOk());
    // The offset lSize + 6 is exactly the end of the file: 3 bytes before the picture and 3 after
    // it.
    for (const int32_t lOffset : {-1, 0, lSize + 6, INT32_MAX})
        EXPECT_FALSE(Zdib(sPath, lOffset).isOk()) << lOffset;
    EXPECT_FALSE(Zdib(sFolder.GetPath("missing")).isOk());
}

TEST(Zdib, RefusesAFileCutAnywhere) {
    const std::string sBmp = MakeBmp(11, 3, Wedge, 8);
    for (size_t nSize = 0; nSize < sBmp.size(); ++nSize)
        EXPECT_FALSE(FromBytes(sBmp.substr(0, nSize)).isOk()) << nSize;
}

TEST(Zdib, RefusesDamagedHeaders) {
    // Each case spoils one number of a good 8-bit picture. Its colour table starts at 54, so
    // pixels cannot start there, and it can hold at most 256 colours.
    const struct {
        const char* pszFault;
        size_t nOffset;
        uint32_t nValue;
    } asCases[] = {
        {"signature", 0, 0},
        {"bits beyond the file", 10, 0xFFFFFFF0},
        {"bits inside the colour table", 10, 54},
        {"short header", 14, 12},
        {"huge header", 14, 0xFFFFFFFF},
        {"no width", 18, 0},
        {"huge width", 18, 0x7FFFFFFF},
        {"negative width", 18, 0xFFFFFFFF},
        {"huge height", 22, 0x7FFFFFFF},
        {"lowest height", 22, 0x80000000},
        {"16 bits", 28, 16},
        {"run lengths", 30, 1},
        {"too many colours", 46, 257},
    };
    for (const auto& sCase : asCases) {
        const Zdib sPicture =
            FromBytes(WithNumber(MakeBmp(11, 3, Wedge, 8), sCase.nOffset, sCase.nValue));
        EXPECT_FALSE(sPicture.isOk()) << sCase.pszFault;
        EXPECT_EQ(sPicture.getBits(), nullptr) << sCase.pszFault;
    }
}

TEST(Zdib, ACopyOutlivesItsSourceAndTheBytes) {
    Zdib sCopy;
    EXPECT_FALSE(sCopy.isOk());
    {
        const std::string sBmp = MakeBmp(11, 3, Wedge);
        // No length is passed with the pointer, so the extent has to come from the headers.
        const Zdib sSource(reinterpret_cast<const unsigned char*>(sBmp.data()));
        sCopy = sSource;
    }
    ExpectWedge(sCopy);
}

} // namespace
