/*
 * Turns the bytes of a BMP file into a DibPicture, or gives null when a check fails. ReadBmp takes
 * the headers first, because the colour and pixel steps get their offsets and counts from them.
 * Bytes come from the caller's source through Read, which first tests the stretch against the file
 * size. Rows stored from the top down are turned over, so the result runs from the bottom up.
 */
#include "HostLibs/Bitmaps/BmpReader.h"

#include <algorithm>
#include <limits>

namespace {

/// Where a field stands in a BMP file.
struct Field {
    uint32_t nOffset;
    uint32_t nSize;
};

constexpr Field FILE_SIZE{2, 4};
constexpr Field BITS_OFFSET{10, 4};
constexpr Field INFO_SIZE{14, 4};
constexpr Field WIDTH{18, 4};
constexpr Field HEIGHT{22, 4};
constexpr Field BIT_COUNT{28, 2};
constexpr Field COMPRESSION{30, 4};
constexpr Field COLORS_USED{46, 4};

constexpr uint32_t FILE_HEADER_SIZE = 14;
constexpr uint32_t INFO_HEADER_SIZE = 40;
constexpr uint32_t HEADERS_SIZE = FILE_HEADER_SIZE + INFO_HEADER_SIZE;
constexpr uint32_t COLOR_SIZE = 4;

enum Compression : uint32_t { UNCOMPRESSED = 0, BIT_FIELDS = 3 };

bool HasSignature(const unsigned char* pnBytes) {
    return pnBytes[0] == 'B' && pnBytes[1] == 'M';
}

class BmpReader {
public:
    BmpReader(const BmpSource& _sSource, uint32_t _nFileSize)
        : sSource(_sSource), nFileSize(_nFileSize) {}

    bool ReadHeaders(DibPicture::Info& sInfo);
    bool ReadColors(DibPicture::Info& sInfo) const;
    bool ReadBits(DibPicture& sPicture) const;

private:
    [[nodiscard]] uint32_t Get(Field sField) const {
        return ReadLittleEndian(std::span(anHeaders).subspan(sField.nOffset, sField.nSize));
    }
    // The size is compared with what is left after the offset, so no sum can overflow: in a file
    // of 120 bytes, offset 100 leaves 20, and a size of 50 is refused.
    [[nodiscard]] bool IsInFile(uint64_t nOffset, uint64_t nSize) const {
        return nOffset <= nFileSize && nSize <= nFileSize - nOffset;
    }
    [[nodiscard]] bool Read(uint64_t nOffset, std::span<unsigned char> anTarget) const {
        return IsInFile(nOffset, anTarget.size()) &&
               sSource(static_cast<uint32_t>(nOffset), anTarget);
    }
    // Added in 64 bits, because the size comes from the file and could wrap a 32-bit sum round to
    // a small offset.
    [[nodiscard]] uint64_t GetHeadersEnd() const {
        return uint64_t{FILE_HEADER_SIZE} + Get(INFO_SIZE);
    }
    [[nodiscard]] bool IsTopDown() const { return static_cast<int32_t>(Get(HEIGHT)) < 0; }
    [[nodiscard]] bool HasPlainPixels() const;

    const BmpSource& sSource;
    uint32_t nFileSize;
    std::array<unsigned char, HEADERS_SIZE> anHeaders{};
};

/// Many programs write 32-bit pictures with masks that only restate the usual order of the bytes.
bool BmpReader::HasPlainPixels() const {
    constexpr std::array<unsigned char, 12> USUAL_MASKS = {0, 0, 255, 0, 0, 255,
                                                           0, 0, 255, 0, 0, 0};
    const uint32_t nBits = Get(BIT_COUNT);
    if (Get(COMPRESSION) == UNCOMPRESSED)
        return nBits == 1 || nBits == 4 || nBits == 8 || nBits == 24 || nBits == 32;

    // The masks are the 12 bytes that follow the first 54, and only an exact match is accepted.
    std::array<unsigned char, USUAL_MASKS.size()> anMasks{};
    return Get(COMPRESSION) == BIT_FIELDS && nBits == 32 && Read(HEADERS_SIZE, anMasks) &&
           anMasks == USUAL_MASKS;
}

bool BmpReader::ReadHeaders(DibPicture::Info& sInfo) {
    // The read must come first, since Get takes its values from anHeaders. Pixels that would begin
    // inside the headers are refused.
    if (!Read(0, anHeaders) || !HasSignature(anHeaders.data()) ||
        Get(INFO_SIZE) < INFO_HEADER_SIZE || Get(BITS_OFFSET) < GetHeadersEnd() ||
        !HasPlainPixels())
        return false;

    sInfo.nWidth = static_cast<int32_t>(Get(WIDTH));
    // The negation is unsigned and so can't overflow: 0xFFFFFFF6 gives 10, while 0x80000000 stays
    // as it is, turns negative in the cast and fails the test below.
    sInfo.nHeight = static_cast<int32_t>(IsTopDown() ? 0U - Get(HEIGHT) : Get(HEIGHT));
    sInfo.nBitCount = static_cast<uint16_t>(Get(BIT_COUNT));
    return sInfo.nWidth > 0 && sInfo.nHeight > 0;
}

bool BmpReader::ReadColors(DibPicture::Info& sInfo) const {
    if (sInfo.nBitCount > 8)
        return true;
    const uint32_t nPossible = 1U << sInfo.nBitCount;
    // A count of 0 stands for a full table, which is 16 colours at 4 bits. A count above the full
    // table is refused, which keeps the index below within anColors.
    const uint32_t nColors = Get(COLORS_USED) == 0 ? nPossible : Get(COLORS_USED);
    if (nColors > nPossible)
        return false;

    std::vector<unsigned char> anTable(size_t{nColors} * COLOR_SIZE);
    // The table must end before the pixels begin.
    if (GetHeadersEnd() + anTable.size() > Get(BITS_OFFSET) || !Read(GetHeadersEnd(), anTable))
        return false;
    // Three of an entry's four bytes count: 0x10, 0x20, 0x30 become 0x302010. Entries past nColors
    // stay 0.
    for (size_t n = 0; n < nColors; ++n)
        sInfo.anColors[n] = ReadLittleEndian(std::span(anTable).subspan(n * COLOR_SIZE, 3));
    return true;
}

bool BmpReader::ReadBits(DibPicture& sPicture) const {
    const uint64_t nRowSize = sPicture.GetRowSize();
    const auto nRows = static_cast<uint32_t>(sPicture.sInfo.nHeight);
    // A row is held to the file size first, so that the product of two numbers below 2^31 fits in
    // 64 bits. The buffer grows only after this test.
    if (nRowSize > nFileSize || !IsInFile(Get(BITS_OFFSET), nRowSize * nRows))
        return false;

    std::vector<unsigned char>& anBits = sPicture.anBits;
    anBits.resize(static_cast<size_t>(nRowSize * nRows));
    if (!Read(Get(BITS_OFFSET), anBits))
        return false;

    if (IsTopDown()) {
        const auto GetRow = [&](uint32_t nRow) { return anBits.data() + nRow * nRowSize; };
        // Of 5 rows, 0 trades places with 4 and 1 with 3, and the middle one stays.
        for (uint32_t nRow = 0; nRow < nRows / 2; ++nRow)
            std::swap_ranges(GetRow(nRow), GetRow(nRow + 1), GetRow(nRows - 1 - nRow));
    }
    return true;
}

} // namespace

std::shared_ptr<const DibPicture> ReadBmp(const BmpSource& sSource, uint32_t nFileSize) {
    // The cap keeps offsets and sizes within a signed 32-bit number, to which a source may have to
    // cast them.
    BmpReader sReader(sSource, std::min<uint32_t>(nFileSize, std::numeric_limits<int32_t>::max()));
    auto psPicture = std::make_shared<DibPicture>();
    if (sReader.ReadHeaders(psPicture->sInfo) && sReader.ReadColors(psPicture->sInfo) &&
        sReader.ReadBits(*psPicture))
        return psPicture;
    return nullptr;
}

// There is no length to check against: the caller must supply two readable bytes, and six when
// they begin with the signature.
uint32_t GetDeclaredBmpSize(const unsigned char* pnBytes) {
    if (!pnBytes || !HasSignature(pnBytes))
        return 0;
    return ReadLittleEndian({pnBytes + FILE_SIZE.nOffset, FILE_SIZE.nSize});
}

uint32_t ReadLittleEndian(std::span<const unsigned char> anBytes) {
    uint32_t nValue = 0;
    // Runs from the last byte to the first, so {0x34, 0x12} gives 0x1234. An empty span gives 0.
    for (size_t n = anBytes.size(); n-- > 0;)
        nValue = nValue << 8U | anBytes[n];
    return nValue;
}
