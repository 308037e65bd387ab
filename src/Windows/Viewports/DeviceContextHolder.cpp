#include "Windows/Viewports/DeviceContextHolder.h"

#include "HostLibs/Frame/ZAppFrameAPI.h"
#include "WindowClasses/CGdiObject.h"

DeviceContextHolder::DeviceContextHolder(CDC& _sContext)
    : hDC(_sContext), hSavedBitmap(GetCurrentObject(hDC, OBJ_BITMAP)),
      hSavedBrush(GetCurrentObject(hDC, OBJ_BRUSH)), hSavedPen(GetCurrentObject(hDC, OBJ_PEN)),
      hSavedPalette(static_cast<HPALETTE>(GetCurrentObject(hDC, OBJ_PAL))),
      hSavedFont(static_cast<HFONT>(GetCurrentObject(hDC, OBJ_FONT))), hSelectedFont(hSavedFont) {}

DeviceContextHolder::DeviceContextHolder(std::unique_ptr<CDC> _psContext)
    : DeviceContextHolder(*_psContext) {
    psOwnedContext = std::move(_psContext);
}

DeviceContextHolder::~DeviceContextHolder() {
    if (!hDC)
        return;
    SelectObject(hDC, hSavedBitmap);
    SelectObject(hDC, hSavedBrush);
    SelectObject(hDC, hSavedPen);
    SelectPalette(hDC, hSavedPalette, TRUE);
    SelectFont(hSavedFont);
}

void DeviceContextHolder::SelectFont(HFONT hFont) {
    if (hFont != hSelectedFont && SelectObject(hDC, hFont))
        hSelectedFont = hFont;
}

TEXTMETRICA DeviceContextHolder::GetFontMetrics(HFONT hFont) {
    SelectFont(hFont);
    TEXTMETRICA sMetrics{};
    GetTextMetricsA(hDC, &sMetrics);
    return sMetrics;
}

void DeviceContextHolder::SelectHostPalette(bool bInBackground) const {
    if (const CPalette* psPalette = getAppFrameAPI()->getPalette()) {
        SelectPalette(hDC, *psPalette, bInBackground);
        RealizePalette(hDC);
    }
}
