#pragma once

#include "ArticleBase/Foundation/TextStat.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

/// Turns TextStat flags into one bit for each character: set from a word's start up to and
/// including its end. Nearly all text passes through here, so it takes eight characters at a time.
class WordBitReader {
public:
    explicit WordBitReader(std::string_view _sFlags) : pacNext(_sFlags.data()) {}

    /// The bits of the next characters, at most 32, with the last one's lowest.
    uint32_t Read(uint32_t nCount) {
        uint32_t nBits = 0;
        for (; nCount >= 8; nCount -= 8)
            nBits = nBits << 8 | ReadEight();
        for (; nCount > 0; --nCount)
            nBits = nBits << 1 | ReadOne();
        return nBits;
    }

private:
    uint32_t ReadOne() {
        const char cFlags = *pacNext++;
        const bool bSet = bInWord || (cFlags & TextStat::WORD_START) != 0;
        bInWord = bSet && (cFlags & TextStat::WORD_END) == 0;
        return bSet;
    }

    /// Each byte of a 64-bit number stands for a character. Adding 1 at a word's start to bytes of
    /// 0xFF sends a carry along the word, until the 0 at its end stops it.
    uint32_t ReadEight() {
        static_assert(std::endian::native == std::endian::little);
        constexpr uint64_t EACH_BYTE = 0x0101010101010101;
        constexpr uint64_t GATHER_IN_TOP_BYTE = 0x8040201008040201;

        uint64_t nFlags = 0;
        std::memcpy(&nFlags, pacNext, sizeof nFlags);
        pacNext += sizeof nFlags;

        const uint64_t nStarts = nFlags / TextStat::WORD_START & EACH_BYTE;
        const uint64_t nGoOn = ~nFlags / TextStat::WORD_END & EACH_BYTE;
        const uint64_t nCarries = (nGoOn * 0xFF + (nStarts & nGoOn) + bInWord) ^ nGoOn;
        const uint64_t nSet = (nStarts | nCarries) & EACH_BYTE;
        bInWord = (nSet & nGoOn) >> 56 != 0;
        return static_cast<uint32_t>(nSet * GATHER_IN_TOP_BYTE >> 56);
    }

    const char* pacNext;
    bool bInWord = false;
};
