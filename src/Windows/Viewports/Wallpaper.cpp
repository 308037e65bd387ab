/*
 * Keeps a picture as a device bitmap and repeats it over the visible part of an area. Replace must
 * have succeeded once before Tile is called, since Tile uses the bitmap unchecked. Each tile's
 * place follows from the scroll position, so separately painted strips fit together.
 */
#include "Windows/Viewports/Wallpaper.h"

#include "HostLibs/Bitmaps/Zdib.h"
#include "HostLibs/Frame/ZAppFrameAPI.h"
#include "Windows/Viewports/DeviceContextHolder.h"

#include <algorithm>

namespace {

/// The offset within its tile of a position in the document, which may be negative.
int GetPhase(int64_t nPosition, int nTileLength) {
    // The remainder of a negative number is negative in C++: for -3 and a length of 10 it is -3,
    // which the added length turns into 7.
    return static_cast<int>((nPosition % nTileLength + nTileLength) % nTileLength);
}

} // namespace

void Wallpaper::Replace(const Zdib& sPicture) {
    if (sPicture.width() <= 0 || sPicture.height() <= 0)
        return;
    // If no bitmap can be made, the previous one stays.
    if (auto psNewBitmap = sPicture.createDIBitmap(getAppFrameAPI()->getPalette()))
        psBitmap = std::move(psNewBitmap);
}

void Wallpaper::Tile(const DeviceContextHolder& sTarget, const RECT& sArea,
                     _POINT sScrollPos) const {
    RECT sVisible{};
    GetClipBox(sTarget, &sVisible);
    if (!IntersectRect(&sVisible, &sVisible, &sArea))
        return;

    const DeviceContextHolder sSource(std::make_unique<CDC>(CreateCompatibleDC(sTarget)));
    SelectObject(sSource, *psBitmap);
    sSource.SelectHostPalette();
    sTarget.SelectHostPalette();

    const SIZE sTile = psBitmap->GetSize();
    for (int nX = sVisible.left; nX < sVisible.right;) {
        const int nColumn = GetPhase(int64_t{sScrollPos.X} + nX, sTile.cx);
        // Stops at the tile's edge or the visible one, whichever is nearer. Scrolled by 30 with
        // tiles of 100, a width of 150 is drawn as 70 from column 30, then 80 from column 0.
        const int nWidth = std::min(sTile.cx - nColumn, sVisible.right - nX);
        for (int nY = sVisible.top; nY < sVisible.bottom;) {
            const int nRow = GetPhase(int64_t{sScrollPos.Y} + nY, sTile.cy);
            const int nHeight = std::min(sTile.cy - nRow, sVisible.bottom - nY);
            BitBlt(sTarget, nX, nY, nWidth, nHeight, sSource, nColumn, nRow, SRCCOPY);
            nY += nHeight;
        }
        nX += nWidth;
    }
}
