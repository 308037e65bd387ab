#pragma once

#include "ArticleBase/Foundation/ArtAlloc.h"

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string_view>

/// A block of characters, shared by every Buffer over it. They hold indices, so the block can
/// grow under them; a pointer or a view into it is good only until it does.
class BufferData {
public:
    /// Owns its storage, which is not cleared, and is empty.
    explicit BufferData(uint32_t _nCapacity);
    /// Wraps the caller's bytes, and is empty. Growing moves it to storage of its own.
    BufferData(char* _pacBytes, uint32_t _nCapacity) : pacData(_pacBytes), nCapacity(_nCapacity) {}
    ~BufferData() { FreeStorage(); }
    BufferData(const BufferData&) = delete;
    BufferData& operator=(const BufferData&) = delete;

    [[nodiscard]] char* GetBytes() const { return pacData; }
    [[nodiscard]] uint32_t GetCapacity() const { return nCapacity; }
    [[nodiscard]] uint32_t GetLength() const { return nLength; }

    /// For a caller that writes the bytes itself. The length cannot pass the capacity.
    void SetLength(uint32_t nNewLength);

    /// False when the characters held would not fit.
    bool Grow(uint32_t nNewCapacity);
    /// False when it did not have to grow.
    bool EnsureCapacity(uint32_t nSize) { return nSize > nCapacity && Grow(nSize); }
    bool GrowByOne() { return Grow(nLength + 1); }

    /// False when the block is full.
    bool AppendChar(char c);
    /// Grows as needed, at least to twice its size. The bytes must lie outside the block.
    void Append(std::string_view sBytes);

    /// A placeholder is text that the layout made itself, and no part of the article.
    [[nodiscard]] bool IsPlaceholder() const { return bPlaceholder; }
    void MarkAsPlaceholder() { bPlaceholder = true; }

    void AddReference() { ++nRefCount; }
    /// The last release destroys the block.
    void Release() {
        if (--nRefCount == 0)
            Destroy();
    }

    /// Writes how many blocks the process holds, and their bytes.
    static void ReportUsage(std::ostream& sOut);

private:
    void TakeStorage(std::unique_ptr<char[]> psStorage, uint32_t nSize);
    void FreeStorage();
    void Destroy();

    std::unique_ptr<char[]> psOwnStorage;
    char* pacData = nullptr;
    uint32_t nRefCount = 0;
    uint32_t nCapacity = 0;
    uint32_t nLength = 0;
    bool bPlaceholder = false;
};
