#pragma once

#include "ArticleBase/Display/DisplayInfo.h"
#include "ArticleBase/Display/ItemCodes.h"
#include "ArticleBase/Display/ItemQueue.h"
#include "ArticleBase/Foundation/ArtAlloc.h"
#include "ArticleBase/Foundation/Geometry.h"
#include "ArticleBase/Foundation/ZColor.h"
#include "ArticleBase/Style/PageFormat.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class AvStyle;
class DisplayableItem;
class GroupedTextItem;
class IconImage;
class Image;
class StringItem;
class StyleSheet;
class TextItem;
class ZGroupLink;

/// The surface of an article: all that the engine draws, measures, copies, times or tells the host
/// goes through it. The defaults are those of a surface that shows nothing.
class Viewport {
public:
    /// Line colours derived from the background, ever further from it.
    enum class Shade { BACKGROUND = 1, SLIGHT = 2, STRONG = 3, BLACK = 4 };
    enum class Cursor { NORMAL = 0, LINK = 3 };
    /// The bits of a copy's set of formats.
    enum CopyFormats : uint32_t { COPY_ALL_FORMATS = 0, COPY_TEXT = 1, COPY_RTF = 2 };

    struct Leading {
        int32_t lExternal = 0;
        int32_t lInternal = 0;
    };
    /// The room before (A) and after (C) a glyph; negative where its ink reaches further.
    struct CharSpacing {
        int32_t nA = 0;
        int32_t nC = 0;
    };

    Viewport(const Viewport&) = delete;
    Viewport& operator=(const Viewport&) = delete;
    virtual ~Viewport() = default;

    /// The sheet must outlive the viewport. Setting it again puts back its colours and wallpaper.
    virtual void SetStyleSheet(StyleSheet* psSheet) { psStyleSheet = psSheet; }
    /// Only after SetStyleSheet().
    [[nodiscard]] StyleSheet* GetStyleSheet() const;

    // Area and scale

    /// Confines drawing to an area given in inches. A width of 0 or less means the whole device.
    void SetArea(const PageArea& sNewArea);
    /// To be called when the device has changed its size.
    void UpdateExtent() { ComputeExtent(); }
    /// The size of the drawing area in pixels.
    [[nodiscard]] ItemSize GetExtent();
    /// The extent as last computed, which may be out of date or still empty.
    [[nodiscard]] ItemSize GetStoredExtent() const { return sExtent; }
    /// The drawing area's top-left corner on the device.
    [[nodiscard]] _POINT GetOrigin() const { return sOrigin; }
    [[nodiscard]] virtual ItemSize GetDeviceSize() const = 0;
    /// In pixels to the inch.
    [[nodiscard]] uint16_t GetHorizontalResolution() const { return nHorizontalResolution; }
    [[nodiscard]] uint16_t GetVerticalResolution() const { return nVerticalResolution; }
    /// The multiplier of font sizes.
    void SetScale(float fNewScale) { fScale = fNewScale; }
    [[nodiscard]] float GetScale() const { return fScale; }
    [[nodiscard]] virtual bool IsPrinting() const { return false; }
    /// A length in screen pixels, in pixels of this device.
    [[nodiscard]] virtual int32_t ScaleX(int32_t nPixels) const { return nPixels; }
    [[nodiscard]] virtual int32_t ScaleY(int32_t nPixels) const { return nPixels; }

    // Repainting

    /// Brackets a drawing pass. Passes may nest.
    virtual void BeginDraw() {}
    virtual void EndDraw() {}
    /// Null erases everything.
    virtual void EraseBackground(const RECTANGLE* psRect) = 0;
    virtual void EraseUnderItem(const DisplayableItem& sItem, const _POINT& sAt);
    virtual void Invalidate(bool bUpdateNow) = 0;
    virtual void InvalidateRect(const RECTANGLE& /*sRect*/) {}
    /// Follows the reader: what is drawn moves against eDirection, and what that uncovers is
    /// repainted.
    virtual void Scroll(ArtGlobal::Direction eDirection, uint16_t nPixels) = 0;
    /// The view has jumped to a new position.
    void PageScroll(int32_t /*nX*/, int32_t /*nY*/) { Invalidate(false); }

    // Fonts and measures

    /// The font that draws the character code nCode in this style, at the current scale.
    [[nodiscard]] virtual FontID GetFont(AvStyle& sStyle, ModifierSet sModifiers,
                                         uint16_t nCode) = 0;
    /// None when the item's font is not known.
    [[nodiscard]] virtual std::optional<VerticalMetrics>
    GetFontAscentDescent(const TextItem& sItem) = 0;
    [[nodiscard]] virtual std::optional<Leading> GetFontLeading(FontID nFontID) = 0;
    [[nodiscard]] virtual int32_t GetFontAverageCharWidth(FontID /*nFontID*/) { return 0; }
    [[nodiscard]] virtual int32_t GetStyleAverageCharWidth(AvStyle& /*sStyle*/) { return 0; }
    [[nodiscard]] virtual int32_t GetStyleLineHeight(AvStyle& /*sStyle*/) { return 0; }
    [[nodiscard]] virtual ItemSize MeasureString(const StringItem& sItem) = 0;
    [[nodiscard]] virtual ItemSize MeasureLongString(const GroupedTextItem& sItem) = 0;
    /// What the item measures on the screen, in pixels of the screen. A length that the layout
    /// measures by a text, such as a list's indent, keeps it on every surface.
    [[nodiscard]] virtual uint32_t GetScreenWidth(const StringItem& sItem);
    [[nodiscard]] virtual uint16_t GetLeftSpacing(const StringItem& /*sItem*/) { return 0; }
    [[nodiscard]] virtual uint16_t GetRightSpacing(const StringItem& /*sItem*/) { return 0; }
    [[nodiscard]] virtual uint16_t GetOverhang(const StringItem& /*sItem*/) { return 0; }
    [[nodiscard]] virtual CharSpacing GetLastCharABC(const StringItem& /*sItem*/) { return {}; }
    /// With spacing and border. Loads the picture if need be.
    [[nodiscard]] virtual ItemSize GetImageSize(const Image& /*sImage*/) { return {}; }
    [[nodiscard]] virtual ItemSize GetIconSize(const IconImage& /*sIcon*/) { return {}; }

    // Drawing

    /// bOpaque fills the text's background even over a wallpaper.
    virtual void DrawString(const StringItem& /*sItem*/, const _POINT& /*sAt*/, bool /*bOpaque*/) {}
    virtual void DrawLongString(const GroupedTextItem& sItem, const _POINT& sAt) = 0;
    virtual void DrawImage(const Image& /*sImage*/, const _POINT& /*sAt*/) {}
    virtual void DrawIcon(const IconImage& /*sIcon*/, const _POINT& /*sAt*/) {}
    virtual void DrawHorizontalRule(const DisplayableItem& /*sRule*/, const _POINT& /*sAt*/) {}
    virtual void SetLineShade(Shade /*eShade*/) {}
    /// One pixel wide, in the line colour. The end point is not drawn.
    virtual void DrawLine(const _POINT& /*sFrom*/, const _POINT& /*sTo*/) {}
    /// nWidth pixels inside the rectangle, or outside it when negative.
    virtual void DrawFrame(const RECTANGLE& /*sRect*/, ZColor /*sColor*/, int32_t /*nWidth*/) {}

    // Colours and background

    virtual void SetSearchHitColor(const ZColor& /*sColor*/) {}
    virtual void SetBackgroundColor(const ZColor& /*sColor*/) {}
    virtual void SetNormalTextColor(const ZColor& /*sColor*/) {}
    virtual void SetLinkColor(const ZColor& /*sColor*/) {}
    virtual void SetActiveLinkColor(const ZColor& /*sColor*/) {}
    virtual void SetVisitedLinkColor(const ZColor& /*sColor*/) {}
    [[nodiscard]] virtual ZColor GetNormalTextColor() const { return {}; }
    /// A surface that has no wallpaper discards the image.
    virtual void AcceptBackgroundImage(ArtPtr<Image> psImage);

    // Text and copying. Each step of a copy answers whether the copy is still sound.

    /// Appends the item's characters as they are displayed.
    virtual bool GetItemText(const StringItem& /*sItem*/, std::string& /*sText*/) { return false; }
    /// When this answers true, EndCopy() must follow.
    virtual bool BeginCopy(uint32_t /*nFormats*/, uint32_t /*nSizeHint*/) { return false; }
    virtual bool CopyItem(const StringItem& /*sItem*/) { return false; }
    virtual bool CopyString(std::string_view /*sText*/) { return false; }
    virtual bool CopyLineBreak() { return false; }
    virtual bool CopyParagraphBreak() { return false; }
    /// Adds the copyright notice.
    virtual bool CopyTrailer() { return false; }
    bool CopyTab() { return CopyString("\t"); }
    virtual bool EndCopy() { return false; }

    // The host

    virtual void SetTitle(const std::string& /*sTitle*/) {}
    virtual void SetCursor(Cursor /*eCursor*/, bool /*bBusy*/) {}
    virtual void PassPointToHost(const _POINT& /*sPoint*/) {}
    /// Has the host show the menu of a group link that was clicked.
    virtual void PassGroupLinkToHost(ZGroupLink& /*sLink*/, const _POINT& /*sPoint*/) {}

    // Idle work

    /// In milliseconds.
    [[nodiscard]] virtual uint32_t GetTickCount() { return 0; }
    /// The item must stay alive until it has left the queue, or the queues are cleared.
    void QueueItem(DisplayableItem* psItem, bool bUrgent);
    /// One idle step; true when some work was done. The normal queue waits until the urgent one is
    /// empty.
    bool ProcessQueuedItem();
    void ClearQueues();

protected:
    /// Reads the language setting, which from then on also rules every text search of the process.
    Viewport();

    void SetResolution(uint16_t nHorizontal, uint16_t nVertical);
    /// GetItemText() for a surface whose fonts are in the styles' screen caches. False for any
    /// other font.
    bool SpellItemText(const StringItem& sItem, std::string& sText) const;

private:
    static constexpr uint16_t DEFAULT_RESOLUTION = 72;

    void ComputeExtent();

    PageArea sArea{};
    float fScale = 1.0F;
    StyleSheet* psStyleSheet = nullptr;
    ItemQueue sUrgentQueue;
    ItemQueue sNormalQueue;
    uint16_t nHorizontalResolution = DEFAULT_RESOLUTION;
    uint16_t nVerticalResolution = DEFAULT_RESOLUTION;
    ItemSize sExtent;
    _POINT sOrigin;
    /// Whether text is spelled and compared as ANSI rather than ASCII.
    bool bForeignLanguage;
};
