/*
 * Holds a shared, constant picture and answers for its size, its pixels and the data that GDI
 * takes. The constructors load it from a file or from memory, in both cases by handing ReadBmp a
 * small function that fetches bytes on request. A failed read leaves psPicture null, which the
 * accessors test before they use the picture.
 */
#include "HostLibs/Bitmaps/Zdib.h"

#include "HostLibs/Bitmaps/BmpReader.h"
#include "HostLibs/Files/ZFile.h"
#include "HostLibs/Media/MediaPaths.h"
#include "Platform/Guarded.h"
#include "Platform/Text.h"

#include <algorithm>

namespace {

std::shared_ptr<const DibPicture> ReadFromFile(const std::string& sPath, int32_t lOffset,
                                               int32_t lLength) {
    ZFile sFile(sPath, ZFile::MODE_READ);
    const int32_t lFileLength = sFile.Length();
    // The offset may equal the length. The BMP then has 0 bytes, and ReadBmp refuses it.
    if (lOffset < 0 || lOffset > lFileLength)
        return nullptr;
    const int32_t lRest = lFileLength - lOffset;

    // ReadBmp asks for nothing past the size it is given, so the sum below stays within the file's
    // length. A short read counts as a failure.
    const auto Read = [&](uint32_t nOffset, std::span<unsigned char> anTarget) {
        const auto nCount = static_cast<int>(anTarget.size());
        return sFile.Seek(lOffset + static_cast<int32_t>(nOffset), SEEK_SET) >= 0 &&
               sFile.Read(anTarget.data(), nCount) == nCount;
    };
    return ReadBmp(Read, lLength < 0 ? lRest : std::min(lLength, lRest));
}

std::shared_ptr<const DibPicture> ReadFromMemory(std::span<const unsigned char> anBytes) {
    const auto Read = [&](uint32_t nOffset, std::span<unsigned char> anTarget) {
        // subspan does no check of its own. The stretch fits because ReadBmp tests it against the
        // size passed below.
        std::ranges::copy(anBytes.subspan(nOffset, anTarget.size()), anTarget.begin());
        return true;
    };
    return ReadBmp(Read, static_cast<uint32_t>(std::min<size_t>(anBytes.size(), UINT32_MAX)));
}

// Swaps red and blue and keeps green: 0x112233 becomes 0x332211.
uint32_t ToColorRef(uint32_t nRGB) {
    return (nRGB >> 16U & 0xFFU) | (nRGB & 0xFF00U) | (nRGB & 0xFFU) << 16U;
}

} // namespace

Zdib::Zdib(const std::string& _sFile, int32_t _lOffset, int32_t _lLength, HPALETTE* _phPalette)
    : psPicture(ReadFromFile(_sFile, _lOffset, _lLength)) {
    if (_phPalette)
        *_phPalette = nullptr;
}

Zdib::Zdib(const char* _pszFile, int32_t _lOffset, int32_t _lLength, HPALETTE* _phPalette)
    : Zdib(std::string(Platform::ViewOf(_pszFile)), _lOffset, _lLength, _phPalette) {}

Zdib::Zdib(std::span<const unsigned char> _anBytes) : psPicture(ReadFromMemory(_anBytes)) {}

// A null pointer gives a size of 0 and so an empty span, which is why a default Zdib is not ok.
Zdib::Zdib(const unsigned char* _pnBytes)
    : Zdib(std::span(_pnBytes, GetDeclaredBmpSize(_pnBytes))) {}

Zdib::Zdib(const Zdib&) = default;
Zdib& Zdib::operator=(const Zdib&) = default;
Zdib::~Zdib() = default;

bool Zdib::isOk() const {
    return psPicture != nullptr;
}

int32_t Zdib::width() const {
    return psPicture ? psPicture->sInfo.nWidth : 0;
}

int32_t Zdib::height() const {
    return psPicture ? psPicture->sInfo.nHeight : 0;
}

uint32_t Zdib::pixel(int32_t nX, int32_t nY) const {
    // Without a picture both measures are 0, so this also returns before psPicture is used.
    if (nX < 0 || nX >= width() || nY < 0 || nY >= height())
        return 0;

    const uint32_t nBits = psPicture->sInfo.nBitCount;
    const uint64_t nBitInRow = static_cast<uint64_t>(nX) * nBits;
    // The bottom row comes first in memory: at a height of 10, the top row begins after 9 others.
    const uint64_t nRowStart = (height() - 1 - nY) * psPicture->GetRowSize();
    const unsigned char* pnPixel = psPicture->anBits.data() + nRowStart + nBitInRow / 8;
    if (nBits > 8)
        return ToColorRef(ReadLittleEndian({pnPixel, 3}));

    // The leftmost pixel of a byte sits in its highest bits. At 4 bits, nX = 3 begins at bit 12,
    // so byte 1 is shifted by 8 - 4 - 4 = 0 and masked with 15.
    const uint32_t nIndex = uint32_t{*pnPixel} >> (8 - nBits - nBitInRow % 8) & ((1U << nBits) - 1);
    return ToColorRef(psPicture->sInfo.anColors[nIndex]);
}

// The pointer leads into the shared picture and is good only while some Zdib still holds it.
const BITMAPINFO* Zdib::getInfo() const {
    return psPicture ? reinterpret_cast<const BITMAPINFO*>(&psPicture->sInfo) : nullptr;
}

const void* Zdib::getBits() const {
    return psPicture ? psPicture->anBits.data() : nullptr;
}

uint32_t Zdib::usage() const {
    return nUsage;
}

std::unique_ptr<Zdib> getBitmap(const std::string& sName) {
    return Platform::Guarded(std::unique_ptr<Zdib>(), [&]() -> std::unique_ptr<Zdib> {
        const Zdib sPicture(GetPicturePath("Bitmaps", "bitmaps", sName));
        return sPicture.isOk() ? std::make_unique<Zdib>(sPicture) : nullptr;
    });
}
