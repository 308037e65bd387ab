#pragma once

#include "ArticleBase/Foundation/Buffer.h"

/// A Buffer whose cursor and searches keep to one stretch of the block.
class CharRange : public Buffer {
public:
    CharRange(const Buffer& _sSource, uint32_t _nStart, uint32_t _nLength)
        : Buffer(_sSource), nStart(_nStart), nLength(_nLength) {
        Rewind();
    }

    [[nodiscard]] uint32_t GetStartIndex() const { return nStart; }
    /// The index of the last character.
    [[nodiscard]] uint32_t GetEndIndex() const { return nStart + nLength - 1; }
    [[nodiscard]] uint32_t GetLength() const { return nLength; }
    [[nodiscard]] bool Contains(uint32_t nIndex) const { return nIndex - nStart < nLength; }

    /// All characters of the range, wherever the cursor is.
    [[nodiscard]] std::string_view GetText() const { return GetView(nStart, nLength); }

    /// Takes the end of another range over the same block.
    bool ExtendTo(const CharRange& sOther);

    /// The engine's one comparison of article text.
    [[nodiscard]] static bool CompareText(std::string_view sA, std::string_view sB,
                                          bool bCaseSensitive, bool bForeign);

protected:
    [[nodiscard]] uint32_t GetLowerLimit() const final { return nStart; }
    [[nodiscard]] uint32_t GetUpperLimit() const final { return nStart + nLength; }

private:
    uint32_t nStart;
    uint32_t nLength;
};
