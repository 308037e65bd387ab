#pragma once

#include "ArticleBase/Display/Viewport.h"
#include "ArticleBase/Style/AvStyle.h"
#include "Windows/Viewports/DeviceContextHolder.h"
#include "Windows/Viewports/MSWinFontArray.h"
#include "Windows/Viewports/ViewportColors.h"

#include <string_view>

/// What the screen and the printer share: colours, fonts, measuring, and drawing with GDI on
/// whatever device context the subclass hands out.
///
/// Fonts, measures and drawing need SetStyleSheet() to have been called.
class MSWinViewportBase : public Viewport {
public:
    void SetStyleSheet(StyleSheet* psSheet) override;
    [[nodiscard]] uint32_t GetTickCount() override { return ::GetTickCount(); }

    // Fonts and measures: ViewportFonts.cpp

    /// Null for a font that was not made for the style sheet.
    [[nodiscard]] const FontArrayEntry* FindFont(FontID nFontID) const;

    [[nodiscard]] std::optional<VerticalMetrics>
    GetFontAscentDescent(const TextItem& sItem) override;
    [[nodiscard]] std::optional<Leading> GetFontLeading(FontID nFontID) override;
    [[nodiscard]] int32_t GetFontAverageCharWidth(FontID nFontID) override;
    [[nodiscard]] int32_t GetStyleAverageCharWidth(AvStyle& sStyle) override;
    [[nodiscard]] int32_t GetStyleLineHeight(AvStyle& sStyle) override;
    [[nodiscard]] ItemSize MeasureString(const StringItem& sItem) override;
    [[nodiscard]] ItemSize MeasureLongString(const GroupedTextItem& sItem) override;
    [[nodiscard]] uint16_t GetLeftSpacing(const StringItem& sItem) override;
    [[nodiscard]] uint16_t GetRightSpacing(const StringItem& sItem) override;
    [[nodiscard]] uint16_t GetOverhang(const StringItem& sItem) override;
    [[nodiscard]] CharSpacing GetLastCharABC(const StringItem& sItem) override;

    // Colours and drawing: MSWinViewportBase.cpp

    void SetSearchHitColor(const ZColor& sColor) override { sColors.sSearchHit = sColor; }
    void SetBackgroundColor(const ZColor& sColor) override { sColors.sBackground = sColor; }
    void SetNormalTextColor(const ZColor& sColor) override { sColors.sNormalText = sColor; }
    [[nodiscard]] ZColor GetNormalTextColor() const override { return sColors.sNormalText; }

    void SetLineShade(Shade eShade) override;
    void DrawLine(const _POINT& sFrom, const _POINT& sTo) override;
    void DrawHorizontalRule(const DisplayableItem& sRule, const _POINT& sAt) override;
    /// As in GDI, the rectangle's right column and bottom row are left out.
    void DrawFrame(const RECTANGLE& sRect, ZColor sColor, int32_t nWidth) override;

protected:
    /// One use of the context that is drawn on, from AcquireDC() to ReleaseDC().
    class DrawingDC {
    public:
        explicit DrawingDC(MSWinViewportBase& _sViewport)
            : sViewport(_sViewport), sHolder(_sViewport.AcquireDC()) {}
        ~DrawingDC() { sViewport.ReleaseDC(); }

        DrawingDC(const DrawingDC&) = delete;
        DrawingDC& operator=(const DrawingDC&) = delete;

        operator HDC() const { return sHolder; }
        DeviceContextHolder& operator*() const { return sHolder; }
        DeviceContextHolder* operator->() const { return &sHolder; }

    private:
        MSWinViewportBase& sViewport;
        DeviceContextHolder& sHolder;
    };

    /// Uses may nest; they then share one context.
    [[nodiscard]] virtual DeviceContextHolder& AcquireDC() = 0;
    virtual void ReleaseDC() = 0;
    /// A context of the same device that lasts as long as the viewport, so that laying out neither
    /// acquires one for each word nor selects its font again.
    [[nodiscard]] virtual DeviceContextHolder& GetMeasuringDC() = 0;
    /// The faces to try, separated by '|'; null when the style has none for that code.
    [[nodiscard]] virtual const char* GetFaceNameForChar(const AvStyle& sStyle,
                                                         uint16_t nCode) const = 0;
    /// Where the style keeps what was measured on this device, at the current scale; null when it
    /// has no room for it.
    [[nodiscard]] virtual AvStyle::Metrics* GetStyleMetrics(AvStyle& sStyle) = 0;

    void ReadDeviceResolution();
    /// A new font at the current scale, which the style sheet owns.
    [[nodiscard]] FontID CreateStyleFont(AvStyle& sStyle, ModifierSet sModifiers, uint16_t nCode);
    [[nodiscard]] ItemSize MeasureText(const TextItem& sItem, std::string_view sChars);
    /// Writes in the item's font, with the colours and background mode that the context has.
    void OutputText(const TextItem& sItem, std::string_view sChars, _POINT sAt);

    /// A drawing position on the device, kept within the range that GDI can compute with.
    [[nodiscard]] POINT ToDevice(_POINT sPoint) const;
    /// The same pixels as GDI counts them: past the right column and below the bottom row.
    [[nodiscard]] RECT ToDevice(const RECTANGLE& sRect) const;

    [[nodiscard]] const ViewportColors& GetColors() const { return sColors; }

    /// The height to ask GDI for, for a device of that many pixels to the inch.
    [[nodiscard]] int GetFontHeight(const AvStyle& sStyle, ModifierSet sModifiers,
                                    uint16_t nResolution) const;
    /// The first of the faces that the device has; null when it has none of them.
    [[nodiscard]] static CFont CreateFirstInstalledFont(DeviceContextHolder& sDevice,
                                                        const char* pszFaces, int nHeight,
                                                        ModifierSet sModifiers);

private:
    [[nodiscard]] CFont CreateFallbackFont() const;

    MSWinFontArray* psFonts = nullptr;
    ViewportColors sColors;
    // Each is null until a line that needs it is drawn in the current line colour.
    CBrush sLineBrush; ///< For lines across or down.
    CPen sLinePen;     ///< For slanting lines.
};
