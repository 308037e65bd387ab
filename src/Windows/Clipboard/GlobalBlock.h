#pragma once

#include "Platform/Win32.h"

#include <string_view>

/// Zero-terminated text that grows in a block of movable global memory, as the clipboard wants it.
class GlobalBlock {
public:
    GlobalBlock() = default;
    ~GlobalBlock();

    GlobalBlock(const GlobalBlock&) = delete;
    GlobalBlock& operator=(const GlobalBlock&) = delete;

    // These answer false, and change nothing, when memory runs out.
    [[nodiscard]] bool Reserve(size_t nBytes);
    [[nodiscard]] bool Append(std::string_view sBytes);

    /// The block then holds the text and one zero. When this succeeds the open clipboard owns the
    /// block, and the object is empty again.
    [[nodiscard]] bool PlaceOnClipboard(UINT nFormat);

private:
    HGLOBAL hBlock = nullptr;
    size_t nCapacity = 0;
    size_t nLength = 0;
};
