/*
 * Makes a screen bitmap from the picture, with the given palette selected into the screen's device
 * context for the conversion.
 */
#include "HostLibs/Bitmaps/Zdib.h"

#include "HostLibs/Bitmaps/BmpReader.h"
#include "WindowClasses/CDC.h"
#include "WindowClasses/CGdiObject.h"

#include <cstddef>

// getInfo casts Info to BITMAPINFO, so the colour tables must begin at the same offset.
static_assert(offsetof(DibPicture::Info, anColors) == offsetof(BITMAPINFO, bmiColors));

std::unique_ptr<CBitmap> Zdib::createDIBitmap(CPalette* psPalette) const {
    if (!isOk())
        return nullptr;

    const CWindowDC sScreen;
    HPALETTE hEarlierPalette = psPalette ? ::SelectPalette(sScreen, *psPalette, TRUE) : nullptr;
    if (hEarlierPalette)
        ::RealizePalette(sScreen);
    HBITMAP hBitmap =
        ::CreateDIBitmap(sScreen, &getInfo()->bmiHeader, CBM_INIT, getBits(), getInfo(), usage());
    // The earlier palette goes back before sScreen is destroyed.
    if (hEarlierPalette)
        ::SelectPalette(sScreen, hEarlierPalette, TRUE);

    return hBitmap ? std::make_unique<CBitmap>(hBitmap) : nullptr;
}
