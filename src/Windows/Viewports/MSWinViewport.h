#pragma once

#include "Windows/Clipboard/ClipboardSession.h"
#include "Windows/Viewports/MSWinViewportBase.h"
#include "Windows/Viewports/Wallpaper.h"

#include <optional>

class ArticleWindow;
class HTMLArticle;

/// The surface of an article on the screen: the client area of its window.
///
/// During a paint it draws on the attached context. At other times it takes a client context for
/// the length of a drawing pass, or of a single operation.
class MSWinViewport final : public MSWinViewportBase {
public:
    /// Both must outlive the viewport. When the window has been destroyed, drawing does nothing.
    MSWinViewport(const HTMLArticle& _sArticle, ArticleWindow& _sWindow);
    ~MSWinViewport() override;

    /// Draws on the caller's context until DetachDC().
    void AttachDC(DeviceContextHolder& sHolder);
    void DetachDC();

    // The window and its text: MSWinViewport.cpp

    void SetStyleSheet(StyleSheet* psSheet) override;
    [[nodiscard]] ItemSize GetDeviceSize() const override;
    [[nodiscard]] FontID GetFont(AvStyle& sStyle, ModifierSet sModifiers, uint16_t nCode) override;

    void BeginDraw() override;
    void EndDraw() override;
    /// As in GDI, the rectangle's right column and bottom row are left out.
    void EraseBackground(const RECTANGLE* psRect) override;
    void EraseUnderItem(const DisplayableItem& sItem, const _POINT& sAt) override;
    void AcceptBackgroundImage(ArtPtr<Image> psImage) override;
    void DrawString(const StringItem& sItem, const _POINT& sAt, bool bOpaque) override;
    void DrawLongString(const GroupedTextItem& sItem, const _POINT& sAt) override;

    void Invalidate(bool bUpdateNow) override;
    void InvalidateRect(const RECTANGLE& sRect) override;
    void Scroll(ArtGlobal::Direction eDirection, uint16_t nPixels) override;

    void SetTitle(const std::string& sTitle) override;
    void SetCursor(Cursor eCursor, bool bBusy) override;
    void PassPointToHost(const _POINT& sPoint) override;
    void PassGroupLinkToHost(ZGroupLink& sLink, const _POINT& sPoint) override;

    // Pictures and icons: ViewportPictures.cpp

    [[nodiscard]] ItemSize GetImageSize(const Image& sImage) override;
    [[nodiscard]] ItemSize GetIconSize(const IconImage& sIcon) override;
    void DrawImage(const Image& sImage, const _POINT& sAt) override;
    void DrawIcon(const IconImage& sIcon, const _POINT& sAt) override;

    // Copying to the clipboard: ViewportCopy.cpp

    bool GetItemText(const StringItem& sItem, std::string& sText) override;
    bool BeginCopy(uint32_t nFormats, uint32_t nSizeHint) override;
    bool CopyItem(const StringItem& sItem) override;
    bool CopyString(std::string_view sText) override;
    bool CopyLineBreak() override;
    bool CopyParagraphBreak() override;
    bool CopyTrailer() override;
    bool EndCopy() override;

private:
    [[nodiscard]] DeviceContextHolder& AcquireDC() override;
    void ReleaseDC() override;
    [[nodiscard]] DeviceContextHolder& GetMeasuringDC() override { return sMeasuringDC; }
    [[nodiscard]] const char* GetFaceNameForChar(const AvStyle& sStyle,
                                                 uint16_t nCode) const override;
    [[nodiscard]] AvStyle::Metrics* GetStyleMetrics(AvStyle& sStyle) override;

    void DrawItemText(const TextItem& sItem, std::string_view sChars, _POINT sAt, bool bOpaque);
    /// A copy has been begun, and nothing in it has failed.
    [[nodiscard]] bool HasClipboardSession() const { return psCopy && psCopy->IsValid(); }

    const HTMLArticle& sArticle;
    ArticleWindow& sWindow;

    DeviceContextHolder sMeasuringDC;
    DeviceContextHolder* psAttachedDC = nullptr;
    std::optional<DeviceContextHolder> sClientDC;
    uint32_t nDCUseCount = 0;
    uint32_t nDrawNesting = 0;

    Wallpaper sWallpaper;
    ArtPtr<ClipboardSession> psCopy;
};
