/*
 * Copies a window's client area from the screen into an array of COLORREF, row by row from the
 * top, which the lookups then search without touching the window again.
 */
#include "Windows/support/Pixels.h"

#include "WindowClasses/CDC.h"
#include "WindowClasses/CGdiObject.h"
#include "WindowClasses/CWnd.h"

#include <algorithm>

Pixels::Pixels(HWND _hWindow)
    : nWidth(CWnd(_hWindow).GetClientRect().Width()),
      nHeight(CWnd(_hWindow).GetClientRect().Height()), anColors(nWidth * nHeight) {
    const CClientDC sWindowDC{CWnd(_hWindow)};
    const CBitmap sCopy(CreateCompatibleBitmap(sWindowDC, nWidth, nHeight));
    {
        // The inner scope releases this DC before GetDIBits, which requires that the bitmap is not
        // selected into a DC.
        const CDC sCopyDC(CreateCompatibleDC(sWindowDC));
        SelectObject(sCopyDC, sCopy);
        BitBlt(sCopyDC, 0, 0, nWidth, nHeight, sWindowDC, 0, 0, SRCCOPY);
    }

    BITMAPINFO sFormat{};
    // The negative height asks for the top row first, and 32 bits a pixel fill one COLORREF each
    // without padding.
    sFormat.bmiHeader = {sizeof sFormat.bmiHeader, nWidth, -nHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    GetDIBits(sWindowDC, sCopy, 0, nHeight, anColors.data(), &sFormat, DIB_RGB_COLORS);
    for (COLORREF& nColor : anColors) // A bitmap has blue where a COLORREF has red.
        nColor = RGB(GetBValue(nColor), GetGValue(nColor), GetRValue(nColor));
}

// The point must lie inside the image: at() checks the combined index, not x by itself.
COLORREF Pixels::At(POINT sPoint) const {
    return anColors.at(sPoint.y * nWidth + sPoint.x);
}

size_t Pixels::Count(COLORREF nColor) const {
    return std::ranges::count(anColors, nColor);
}

CRect Pixels::Find(COLORREF nColor) const {
    CRect sFound;
    for (int nY = 0; nY < nHeight; ++nY) {
        for (int nX = 0; nX < nWidth; ++nX) {
            // UnionRect ignores an empty rectangle, so the first match sets sFound.
            const CRect sPixel(nX, nY, nX + 1, nY + 1);
            if (anColors[nY * nWidth + nX] == nColor)
                UnionRect(&sFound, &sFound, &sPixel);
        }
    }
    return sFound;
}
