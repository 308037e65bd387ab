#pragma once

#include "WindowClasses/CDC.h"

#include <memory>

/// A device context in use. Whatever is selected into it meanwhile, it gets its own objects back
/// when the holder goes.
class DeviceContextHolder {
public:
    explicit DeviceContextHolder(CDC& _sContext);
    explicit DeviceContextHolder(std::unique_ptr<CDC> _psContext);
    ~DeviceContextHolder();

    DeviceContextHolder(const DeviceContextHolder&) = delete;
    DeviceContextHolder& operator=(const DeviceContextHolder&) = delete;

    operator HDC() const { return hDC; }

    /// Costs nothing when the font is selected already, provided that all fonts come this way.
    void SelectFont(HFONT hFont);
    /// Leaves the font selected.
    [[nodiscard]] TEXTMETRICA GetFontMetrics(HFONT hFont);
    /// Selects and realizes the host's palette, if it has one.
    void SelectHostPalette(bool bInBackground = false) const;

private:
    std::unique_ptr<CDC> psOwnedContext;
    HDC hDC;
    HGDIOBJ hSavedBitmap;
    HGDIOBJ hSavedBrush;
    HGDIOBJ hSavedPen;
    HPALETTE hSavedPalette;
    HFONT hSavedFont;
    HFONT hSelectedFont;
};
