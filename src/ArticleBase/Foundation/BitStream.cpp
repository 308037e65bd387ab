#include "ArticleBase/Foundation/BitStream.h"

#include <algorithm>

namespace {

constexpr uint8_t MaskOf(size_t nIndex) {
    return static_cast<uint8_t>(0x80 >> nIndex % 8);
}

} // namespace

BitStream::BitStream(uint32_t _nCapacityInBytes) : anBytes(std::max(_nCapacityInBytes, 1U)) {}

BitStream::BitStream(std::span<const uint8_t> _anBytes, uint32_t _nNumberOfBits)
    : anBytes(_anBytes.begin(), _anBytes.end()), nNumberOfBits(_nNumberOfBits), bReading(true) {
    anBytes.resize((uint64_t{nNumberOfBits} + 7) / 8);
}

bool BitStream::WriteBits(bool bBit, uint32_t nCount) {
    if (bReading)
        return false;
    const size_t nRoom = anBytes.size() * 8 - 1 - nNumberOfBits;
    const auto nEnd = static_cast<uint32_t>(nNumberOfBits + std::min<size_t>(nCount, nRoom));
    for (uint32_t nIndex = nNumberOfBits; bBit && nIndex < nEnd; ++nIndex)
        anBytes[nIndex / 8] |= MaskOf(nIndex);
    nNumberOfBits = nEnd;
    return nCount <= nRoom;
}

void BitStream::Reserve(uint32_t nBits) {
    anBytes.resize(std::max<size_t>(anBytes.size(), nBits / 8 + 1));
}

void BitStream::SwitchToReading() {
    anBytes.resize(GetBytes().size());
    anBytes.shrink_to_fit();
    bReading = true;
    Rewind();
}

bool BitStream::GetCurrentBit(bool& bOut) const {
    bOut = nReadIndex < nNumberOfBits && (anBytes[nReadIndex / 8] & MaskOf(nReadIndex)) != 0;
    return true;
}

bool BitStream::GetNextBit(bool& bOut) {
    if (nReadIndex + 1 >= nNumberOfBits)
        return false;
    ++nReadIndex;
    return GetCurrentBit(bOut);
}

std::span<const uint8_t> BitStream::GetBytes() const {
    return std::span(anBytes).first(bReading ? anBytes.size() : nNumberOfBits / 8 + 1);
}

bool BitStream::CopyBytes(std::span<uint8_t> anDestination) const {
    if (anDestination.size() < GetBytes().size())
        return false;
    std::ranges::copy(GetBytes(), anDestination.begin());
    return true;
}
