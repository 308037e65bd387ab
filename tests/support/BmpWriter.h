#pragma once

#include <cstdint>
#include <functional>
#include <string>

/// Gives the colour of a pixel, counted from the top left, as a COLORREF.
using PixelSource = std::function<uint32_t(int nX, int nY)>;

/// The bytes of a BMP file. With 8 bits or fewer the picture must have no more colours than those
/// can tell apart. A negative height stores the rows from the top down.
[[nodiscard]] std::string MakeBmp(int nWidth, int nHeight, const PixelSource& sPixels,
                                  int nBitCount = 24);

/// A picture of one colour.
[[nodiscard]] std::string MakeBmp(int nWidth, int nHeight, uint32_t nColor = 0);
