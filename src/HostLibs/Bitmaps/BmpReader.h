#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

/// A picture as GDI takes it.
struct DibPicture {
    /// Laid out as a BITMAPINFO whose colour table has room for every pixel value.
    struct Info {
        uint32_t nHeaderSize = 40;
        int32_t nWidth = 0;
        int32_t nHeight = 0;
        uint16_t nPlanes = 1;
        uint16_t nBitCount = 0;
        uint32_t nCompression = 0;
        uint32_t nImageSize = 0;
        int32_t nXPixelsPerMetre = 0;
        int32_t nYPixelsPerMetre = 0;
        uint32_t nColorsUsed = 0;
        uint32_t nColorsImportant = 0;
        std::array<uint32_t, 256> anColors{}; ///< 0xRRGGBB
    };

    /// Rows are padded to whole 32-bit words.
    [[nodiscard]] uint64_t GetRowSize() const {
        return (static_cast<uint64_t>(sInfo.nWidth) * sInfo.nBitCount + 31) / 32 * 4;
    }

    Info sInfo;
    std::vector<unsigned char> anBits; ///< From the bottom row up.
};

/// Fills the target from that offset of a BMP file; false when it can't.
using BmpSource = std::function<bool(uint32_t nOffset, std::span<unsigned char> anTarget)>;

/// The picture in a BMP file of nFileSize bytes, or null when it is damaged or of a kind we don't
/// read. Nothing beyond that size is asked of the source, nor allocated.
[[nodiscard]] std::shared_ptr<const DibPicture> ReadBmp(const BmpSource& sSource,
                                                        uint32_t nFileSize);

/// The size that a BMP file's header gives for the file; 0 when the bytes don't begin one.
[[nodiscard]] uint32_t GetDeclaredBmpSize(const unsigned char* pnBytes);

/// The little-endian number in up to four bytes.
[[nodiscard]] uint32_t ReadLittleEndian(std::span<const unsigned char> anBytes);
