/*
 * Builds BMP files in memory from a function that gives the colour of each pixel. The rows are
 * packed first, because the headers need their size and the number of colours met on the way;
 * headers, colour table and rows are then joined.
 */
#include "support/BmpWriter.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// Writes the lowest byte first, so 40 in four bytes is 28 00 00 00 in hexadecimal. A negative
// height keeps its two's complement form.
void AppendNumber(std::string& sBytes, size_t nValue, int nSize) {
    for (int n = 0; n < nSize; ++n)
        sBytes += static_cast<char>(nValue >> (8 * n));
}

// A COLORREF has red in its lowest byte, but the file wants blue first. The size must be at least
// 3; a fourth byte is zero.
void AppendColor(std::string& sBytes, uint32_t nColor, int nSize) {
    for (const uint32_t nByte : {nColor >> 16U, nColor >> 8U, nColor})
        sBytes += static_cast<char>(nByte);
    sBytes.append(nSize - 3, '\0');
}

size_t AddToTable(std::vector<uint32_t>& anColors, uint32_t nColor) {
    const size_t nIndex = std::ranges::find(anColors, nColor) - anColors.begin();
    if (nIndex == anColors.size())
        anColors.push_back(nColor);
    return nIndex;
}

} // namespace

std::string MakeBmp(int nWidth, int nHeight, const PixelSource& sPixels, int nBitCount) {
    std::vector<uint32_t> anColors;
    std::string sBits;
    for (int nRow = 0; nRow < std::abs(nHeight); ++nRow) {
        for (int nX = 0; nX < nWidth; ++nX) {
            // A positive height stores the bottom row first: with 3 rows, row 0 reads y = 2.
            const uint32_t nColor = sPixels(nX, nHeight < 0 ? nRow : nHeight - 1 - nRow);
            if (nBitCount > 8) {
                AppendColor(sBits, nColor, nBitCount / 8);
                continue;
            }
            const int nBitsTaken = nX * nBitCount % 8;
            if (nBitsTaken == 0)
                sBits += '\0';
            // Pixels fill a byte from its high bits: at 4 bits the first is shifted by 4 and the
            // second by 0.
            const size_t nShifted = AddToTable(anColors, nColor) << (8 - nBitCount - nBitsTaken);
            sBits.back() = static_cast<char>(sBits.back() | nShifted);
        }
        // Rows are padded to a multiple of four bytes, so 9 become 12. Rounding the whole buffer
        // works because the earlier rows are already padded.
        sBits.resize((sBits.size() + 3) / 4 * 4);
    }

    // The two headers take 14 + 40 bytes. Above 8 bits the table is empty and the rows follow at
    // once.
    const size_t nBitsOffset = 54 + 4 * anColors.size();
    std::string sFile = "BM";
    AppendNumber(sFile, nBitsOffset + sBits.size(), 4);
    AppendNumber(sFile, 0, 4);
    AppendNumber(sFile, nBitsOffset, 4);
    AppendNumber(sFile, 40, 4);
    AppendNumber(sFile, nWidth, 4);
    AppendNumber(sFile, nHeight, 4);
    AppendNumber(sFile, 1, 2);
    AppendNumber(sFile, nBitCount, 2);
    sFile.append(16, '\0');
    AppendNumber(sFile, anColors.size(), 4);
    AppendNumber(sFile, 0, 4);
    for (const uint32_t nColor : anColors)
        AppendColor(sFile, nColor, 4);
    return sFile + sBits;
}

std::string MakeBmp(int nWidth, int nHeight, uint32_t nColor) {
    return MakeBmp(nWidth, nHeight, [nColor](int, int) { return nColor; });
}
