#pragma once

#include "ArticleBase/Foundation/BufferData.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

/// A cursor over a shared block of characters. A copy is another cursor over the same block, and
/// within the same limits.
class Buffer {
public:
    /// Over a new, empty block.
    explicit Buffer(uint32_t _nCapacity) : Buffer(ArtNew<BufferData>(_nCapacity)) {}
    explicit Buffer(ArtPtr<BufferData> _psData) : psData(_psData.release()) {
        psData->AddReference();
    }
    Buffer(const Buffer& _sOther)
        : Buffer(_sOther, _sOther.nCursor, _sOther.nStart, _sOther.nLimit) {}
    Buffer& operator=(const Buffer& sOther);
    ~Buffer() { psData->Release(); }

    /// Over a new block that holds a copy of the text.
    [[nodiscard]] static Buffer FromText(std::string_view sText);

    /// Leaves the block to its other holders, for an empty one of the same capacity.
    void Reset() { *this = Buffer(GetSize()); }

    [[nodiscard]] BufferData& GetData() const { return *psData; }
    [[nodiscard]] bool SharesDataWith(const Buffer& sOther) const {
        return psData == sOther.psData;
    }
    [[nodiscard]] char* GetBufferStartingAddr() const { return psData->GetBytes(); }
    /// The block's capacity.
    [[nodiscard]] uint32_t GetSize() const { return psData->GetCapacity(); }
    [[nodiscard]] uint32_t GetNumberOfCharsLoaded() const { return psData->GetLength(); }

    /// Appends what fits, and answers whether all did. BufferData::Append grows the block instead.
    bool AppendBytes(const char* pacBytes, uint32_t nCount);

    [[nodiscard]] uint32_t GetPosition() const { return nCursor; }
    /// Refuses an index at which the block holds no character.
    bool SetPosition(uint32_t nIndex) {
        if (nIndex >= GetNumberOfCharsLoaded())
            return false;
        nCursor = nIndex;
        return true;
    }

    [[nodiscard]] uint32_t GetNumberOfCharsRemaining() const {
        return static_cast<uint32_t>(GetRemainingText().size());
    }
    /// The characters from the cursor on.
    [[nodiscard]] std::string_view GetRemainingText() const { return GetTextFrom(nCursor); }

    /// True when the cursor lands on a character. Otherwise it stops at the end.
    bool Advance(uint32_t nCount) {
        const bool bLands = nCount < GetNumberOfCharsRemaining();
        nCursor = bLands ? nCursor + nCount : GetUpperLimit();
        return bLands;
    }
    void Rewind() { nCursor = nStart; }
    void MoveToEnd() { nCursor = GetUpperLimit(); }

    // These two see the whole block, also in a range.
    bool GetCurrentChar(char& cOut) const;
    bool GetNextChar(char& cOut);

    // A search looks at the remaining characters, and moves the cursor only onto what it finds.
    bool FindChar(char c);
    bool FindEitherChar(char cOne, char cOther);
    /// An empty text is found at once.
    bool FindString(std::string_view sText, bool bCaseSensitive);
    /// Passes a run of c; false when nothing remains.
    bool SkipChar(char c);

    /// Makes FindString compare under the French locale, in the whole process.
    static void SetForeignLanguage(bool bForeign);

protected:
    Buffer(const Buffer& _sOther, uint32_t _nCursor, uint32_t _nStart, uint32_t _nLimit)
        : nStart(_nStart), nLimit(_nLimit), psData(_sOther.psData), nCursor(_nCursor) {
        psData->AddReference();
    }

    [[nodiscard]] uint32_t GetUpperLimit() const {
        return std::min(nLimit, GetNumberOfCharsLoaded());
    }

    /// The characters from that index up to the limit.
    [[nodiscard]] std::string_view GetTextFrom(uint32_t nIndex) const {
        const uint32_t nEnd = GetUpperLimit();
        const uint32_t nFrom = std::min(nIndex, nEnd);
        return {GetBufferStartingAddr() + nFrom, nEnd - nFrom};
    }

    /// The cursor moves from the start up to the limit, or to the block's end if that comes first.
    uint32_t nStart = 0;
    uint32_t nLimit = UINT32_MAX;

private:
    bool MoveToHit(size_t nOffset);

    BufferData* psData;
    uint32_t nCursor = 0;
};
