#pragma once

#include "ArticleBase/Foundation/Buffer.h"

/// A Buffer whose cursor and searches keep to one stretch of the block.
class CharRange : public Buffer {
public:
    CharRange(const Buffer& _sSource, uint32_t _nStart, uint32_t _nLength)
        : Buffer(_sSource, _nStart, _nStart, _nStart + _nLength) {}

    [[nodiscard]] uint32_t GetStartIndex() const { return nStart; }
    /// The index of the last character.
    [[nodiscard]] uint32_t GetEndIndex() const { return nLimit - 1; }
    [[nodiscard]] uint32_t GetLength() const { return nLimit - nStart; }
    [[nodiscard]] bool Contains(uint32_t nIndex) const {
        return nStart <= nIndex && nIndex < nLimit;
    }

    /// All characters of the range, wherever the cursor is.
    [[nodiscard]] std::string_view GetText() const { return GetTextFrom(nStart); }

    /// Takes the end of another range over the same block.
    bool ExtendTo(const CharRange& sOther);

    /// The engine's one comparison of article text.
    [[nodiscard]] static bool CompareText(std::string_view sA, std::string_view sB,
                                          bool bCaseSensitive, bool bForeign);
};
