/*
 * Searches a text range by the flag byte that stands at each character's index in a parallel
 * block. The finds move the inherited cursor, and FindWord chains two of them to cut out a word.
 */
#include "ArticleBase/Foundation/RawText.h"

#include <algorithm>

namespace {

auto HasAnyOf(uint8_t nMask) {
    return [nMask](uint8_t nFlags) { return (nFlags & nMask) != 0; };
}

} // namespace

bool RawText::FindFlagForward(uint8_t nMask) {
    const auto anFlags = GetFlagsFrom(GetPosition());
    const auto psHit = std::ranges::find_if(anFlags, HasAnyOf(nMask));
    return psHit != anFlags.end() && Advance(static_cast<uint32_t>(psHit - anFlags.begin()));
}

bool RawText::FindFlagBackward(uint8_t nMask) {
    if (GetPosition() >= sStats.GetNumberOfCharsLoaded())
        return false;
    // The index is decremented after the test, so the start itself is examined and a start of 0
    // ends the loop without wrapping.
    for (uint32_t nIndex = GetPosition() + 1; nIndex-- > GetStartIndex();) {
        if (sStats.GetBufferStartingAddr()[nIndex] & nMask)
            return SetPosition(nIndex);
    }
    return false;
}

bool RawText::HasFlagInRange(uint8_t nMask) const {
    return std::ranges::any_of(GetFlags(), HasAnyOf(nMask));
}

bool RawText::FindWord(std::string_view sWord) {
    do {
        if (!FindFlagForward(TextStat::WORD_START))
            return false;
        const uint32_t nFirst = GetPosition();
        if (!FindFlagForward(TextStat::WORD_END))
            return false;
        // A word flagged from 5 to 8 gives 8 - 5 + 1 = 4 characters. Where both flags stand on one
        // character, the second find does not move and the length is 1.
        if (GetTextFrom(nFirst).substr(0, GetPosition() - nFirst + 1) == sWord)
            return true;
    } while (Advance(1));
    return false;
}

std::span<uint8_t> RawText::GetFlagsFrom(uint32_t nIndex) const {
    const uint32_t nEnd = std::min(GetUpperLimit(), sStats.GetNumberOfCharsLoaded());
    // Flags may be loaded for less than the range; without this test nEnd - nIndex could wrap.
    if (nIndex >= nEnd)
        return {};
    return {reinterpret_cast<uint8_t*>(sStats.GetBufferStartingAddr()) + nIndex, nEnd - nIndex};
}
