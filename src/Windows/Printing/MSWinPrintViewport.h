#pragma once

#include "Windows/Viewports/MSWinViewportBase.h"

#include <map>
#include <optional>

/// The surface of an article on paper, and the document that the printer receives. Text is black;
/// pictures, icons and the background are left out.
class MSWinPrintViewport final : public MSWinViewportBase {
public:
    /// The context must outlive the viewport.
    explicit MSWinPrintViewport(DeviceContextHolder& _sPrinter);
    /// Ends the document, if one was started.
    ~MSWinPrintViewport() override;

    [[nodiscard]] bool StartDocument(const std::string& sTitle);
    /// Has the printer discard the document.
    void AbortDocument();

    /// Confines drawing to the rectangle until RemoveClipRectangle().
    void SetClipRectangle(const RECTANGLE& sRect);
    void RemoveClipRectangle();

    [[nodiscard]] bool IsPrinting() const override { return true; }
    [[nodiscard]] ItemSize GetDeviceSize() const override;
    [[nodiscard]] int32_t ScaleX(int32_t nPixels) const override;
    [[nodiscard]] int32_t ScaleY(int32_t nPixels) const override;

    [[nodiscard]] FontID GetFont(AvStyle& sStyle, ModifierSet sModifiers, uint16_t nCode) override;
    [[nodiscard]] std::optional<VerticalMetrics>
    GetFontAscentDescent(const TextItem& sItem) override;
    /// Unlike on the screen, the overhang is part of the width.
    [[nodiscard]] ItemSize MeasureString(const StringItem& sItem) override;
    /// Measured in the font that the screen makes for the same style, size and modifiers.
    [[nodiscard]] uint32_t GetScreenWidth(const StringItem& sItem) override;
    void DrawString(const StringItem& sItem, const _POINT& sAt, bool bOpaque) override;
    void DrawLongString(const GroupedTextItem& sItem, const _POINT& sAt) override;

    void EraseBackground(const RECTANGLE* /*psRect*/) override {}
    void EraseUnderItem(const DisplayableItem& /*sItem*/, const _POINT& /*sAt*/) override {}
    void Invalidate(bool /*bUpdateNow*/) override {}
    void Scroll(ArtGlobal::Direction /*eDirection*/, uint16_t /*nPixels*/) override {}

private:
    [[nodiscard]] DeviceContextHolder& AcquireDC() override { return sPrinter; }
    void ReleaseDC() override {}
    [[nodiscard]] DeviceContextHolder& GetMeasuringDC() override { return sPrinter; }
    [[nodiscard]] const char* GetFaceNameForChar(const AvStyle& sStyle,
                                                 uint16_t nCode) const override;
    [[nodiscard]] AvStyle::Metrics* GetStyleMetrics(AvStyle& sStyle) override;

    /// What a font of the printer was made for, so that the screen's can be made to match it.
    struct FontOrigin {
        const AvStyle* psStyle;
        ModifierSet sModifiers;
        uint16_t nCode;
    };

    /// Has the style answer with the fonts and metrics of this printer's resolution.
    void ChoosePrinterIn(AvStyle& sStyle) const;
    /// Null where the screen has no font for it.
    [[nodiscard]] HFONT GetScreenFont(FontID nFontID);

    DeviceContextHolder& sPrinter;
    std::map<FontID, FontOrigin> asFontOrigins;
    /// A null font stands for the system font.
    std::map<FontID, CFont> asScreenFonts;
    /// Made when first needed. It goes first, and gives back its own font before the others go.
    std::optional<DeviceContextHolder> sScreenDC;
    bool bDocumentOpen = false;
    // Printer pixels to a pixel of the screen.
    double fXRatio = 1;
    double fYRatio = 1;
};
