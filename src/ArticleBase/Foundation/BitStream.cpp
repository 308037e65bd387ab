#include "ArticleBase/Foundation/BitStream.h"

#include <algorithm>

namespace {

constexpr uint8_t MaskOf(size_t nIndex) {
    return static_cast<uint8_t>(0x80 >> nIndex % 8);
}

} // namespace

BitStream::BitStream(uint32_t _nCapacityInBytes) : sBytes(std::max(_nCapacityInBytes, 1U), '\0') {}

BitStream::BitStream(std::span<const uint8_t> _anBytes, uint32_t _nNumberOfBits)
    : sBytes(_anBytes.begin(), _anBytes.end()), nNumberOfBits(_nNumberOfBits), bReading(true) {
    sBytes.resize(static_cast<size_t>((uint64_t{nNumberOfBits} + 7) / 8));
}

bool BitStream::WriteBits(bool bBit, uint32_t nCount) {
    const size_t nRoom = GetRoom();
    for (size_t nLeft = std::min<size_t>(nCount, nRoom); nLeft > 0;) {
        const auto nNow = static_cast<uint32_t>(std::min<size_t>(nLeft, MAX_VALUE_BITS));
        WriteValue(bBit ? UINT32_MAX : 0, nNow);
        nLeft -= nNow;
    }
    return !bReading && nCount <= nRoom;
}

bool BitStream::WriteValue(uint32_t nBits, uint32_t nCount) {
    if (nCount > GetRoom())
        return false;
    // The bits move to the top of a word, then down to the first free bit of their first byte.
    uint64_t nWord = uint64_t{nBits} << 32 << (32 - nCount) >> nNumberOfBits % 8;
    for (char* pacByte = &sBytes[nNumberOfBits / 8]; nWord != 0; ++pacByte, nWord <<= 8)
        *pacByte = static_cast<char>(*pacByte | nWord >> 56);
    nNumberOfBits += nCount;
    return true;
}

void BitStream::Reserve(uint32_t nBits) {
    if (sBytes.size() <= nBits / 8)
        sBytes.resize(nBits / 8 + 1);
}

void BitStream::SwitchToReading() {
    sBytes.resize(GetBytes().size());
    sBytes.shrink_to_fit();
    bReading = true;
    Rewind();
}

bool BitStream::GetCurrentBit(bool& bOut) const {
    bOut = nReadIndex < nNumberOfBits && (sBytes[nReadIndex / 8] & MaskOf(nReadIndex)) != 0;
    return true;
}

bool BitStream::GetNextBit(bool& bOut) {
    if (nReadIndex + 1 >= nNumberOfBits)
        return false;
    ++nReadIndex;
    return GetCurrentBit(bOut);
}

std::span<const uint8_t> BitStream::GetBytes() const {
    return {reinterpret_cast<const uint8_t*>(sBytes.data()),
            bReading ? sBytes.size() : nNumberOfBits / 8 + 1};
}

bool BitStream::CopyBytes(std::span<uint8_t> anDestination) const {
    if (anDestination.size() < GetBytes().size())
        return false;
    std::ranges::copy(GetBytes(), anDestination.begin());
    return true;
}
