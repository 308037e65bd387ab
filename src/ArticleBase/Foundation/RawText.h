#pragma once

#include "ArticleBase/Foundation/CharRange.h"
#include "ArticleBase/Foundation/TextStat.h"

#include <span>

/// A run of article text with its TextStat flags, which stand at the same indices in a block of
/// their own.
class RawText final : public CharRange {
public:
    RawText(const Buffer& _sText, const Buffer& _sStats, uint32_t _nStart, uint32_t _nLength)
        : CharRange(_sText, _nStart, _nLength), sStats(_sStats) {}

    [[nodiscard]] const Buffer& GetStatBuffer() const { return sStats; }

    /// The flags of the characters of GetText.
    [[nodiscard]] std::span<uint8_t> GetFlags() const { return GetFlagsFrom(GetStartIndex()); }

    // These move the cursor onto the nearest character, its own included, with a bit of the mask.
    bool FindFlagForward(uint8_t nMask);
    bool FindFlagBackward(uint8_t nMask);

    [[nodiscard]] bool HasFlagInRange(uint8_t nMask) const;

    /// Moves the cursor onto the last character of the next word that is exactly sWord.
    bool FindWord(std::string_view sWord);

private:
    [[nodiscard]] std::span<uint8_t> GetFlagsFrom(uint32_t nIndex) const;

    Buffer sStats;
};
