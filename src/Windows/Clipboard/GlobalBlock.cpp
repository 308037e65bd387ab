#include "Windows/Clipboard/GlobalBlock.h"

#include <algorithm>

namespace {

/// The zeros beyond the text end it, and keep old heap contents from other programs.
constexpr UINT ALLOCATION_FLAGS = GMEM_MOVEABLE | GMEM_ZEROINIT;
constexpr size_t SPARE_BYTES = 10;

} // namespace

GlobalBlock::~GlobalBlock() {
    if (hBlock)
        GlobalFree(hBlock);
}

bool GlobalBlock::Reserve(size_t nBytes) {
    if (nBytes <= nCapacity)
        return true;
    const HGLOBAL hLarger = hBlock ? GlobalReAlloc(hBlock, nBytes, ALLOCATION_FLAGS)
                                   : GlobalAlloc(ALLOCATION_FLAGS, nBytes);
    if (!hLarger)
        return false;
    hBlock = hLarger;
    nCapacity = nBytes;
    return true;
}

bool GlobalBlock::Append(std::string_view sBytes) {
    const size_t nNewLength = nLength + sBytes.size();
    if (nNewLength >= nCapacity &&
        !Reserve(2 * nCapacity > nNewLength ? 2 * nCapacity : nNewLength + SPARE_BYTES))
        return false;

    auto* pacText = static_cast<char*>(GlobalLock(hBlock));
    if (!pacText)
        return false;
    std::ranges::copy(sBytes, pacText + nLength);
    GlobalUnlock(hBlock);
    nLength = nNewLength;
    return true;
}

// A reader of rich text takes the whole block, so the spare room goes, but for the one zero that
// ends the text. A block that cannot shrink still holds the text, and is placed as it is.
bool GlobalBlock::PlaceOnClipboard(UINT nFormat) {
    if (hBlock && nLength + 1 < nCapacity) {
        if (const HGLOBAL hShrunk = GlobalReAlloc(hBlock, nLength + 1, GMEM_MOVEABLE)) {
            hBlock = hShrunk;
            nCapacity = nLength + 1;
        }
    }
    if (!hBlock || !SetClipboardData(nFormat, hBlock))
        return false;
    hBlock = nullptr;
    nCapacity = nLength = 0;
    return true;
}
