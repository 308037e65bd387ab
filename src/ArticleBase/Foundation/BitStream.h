#pragma once

#include <cstdint>
#include <span>
#include <string>

/// A sequence of bits, the most significant of each byte first: written once, then read.
class BitStream {
public:
    static constexpr uint32_t MAX_VALUE_BITS = 32;

    /// A writer. It steps to the next byte as soon as one is full, so it takes one bit less than
    /// its bytes could hold.
    explicit BitStream(uint32_t _nCapacityInBytes);
    /// A reader over a copy of the bytes, standing on the first bit.
    BitStream(std::span<const uint8_t> _anBytes, uint32_t _nNumberOfBits);

    /// False when the stream is full, or is being read.
    bool WriteBit(bool bBit) { return WriteBits(bBit, 1); }
    /// Writes a run of equal bits, or as many of them as fit.
    bool WriteBits(bool bBit, uint32_t nCount);
    /// Writes the nCount lowest bits, the highest of them first; at most MAX_VALUE_BITS. False,
    /// with none written, when they do not all fit.
    bool WriteValue(uint32_t nBits, uint32_t nCount);
    /// Makes room for so many bits in all.
    void Reserve(uint32_t nBits);

    void SwitchToReading();
    void Rewind() { nReadIndex = 0; }
    bool GetCurrentBit(bool& bOut) const;
    /// Steps on; false past the last bit.
    bool GetNextBit(bool& bOut);

    [[nodiscard]] uint32_t GetNumberOfBits() const { return nNumberOfBits; }
    /// The bytes in use; the bits after the last are 0.
    [[nodiscard]] std::span<const uint8_t> GetBytes() const;
    /// Copies nothing when the destination is too small.
    bool CopyBytes(std::span<uint8_t> anDestination) const;

private:
    [[nodiscard]] size_t GetRoom() const {
        return bReading ? 0 : sBytes.size() * 8 - 1 - nNumberOfBits;
    }

    /// A string, as that holds the bits of a line of text without an allocation.
    std::string sBytes;
    uint32_t nNumberOfBits = 0;
    uint32_t nReadIndex = 0;
    bool bReading = false;
};
