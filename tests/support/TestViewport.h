#pragma once

#include "ArticleBase/Display/Viewport.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

class Zdib;

/// What a TestViewport was asked to do, each list in the order of the calls.
struct ViewportRecord {
    struct Text {
        _POINT sAt;
        std::string sText; ///< As displayed, with named characters spelled out.
        ItemSize sSize;
        DisplayInfo sInfo;
        bool bSelected = false;
        uint32_t nUserHilite = 0;
        std::string sLink; ///< The command of its link.
    };
    struct Line {
        _POINT sFrom;
        _POINT sTo;
        Viewport::Shade eShade = Viewport::Shade::BLACK;

        bool operator==(const Line&) const = default;
    };
    struct Scroll {
        ArtGlobal::Direction eDirection = ArtGlobal::UP;
        uint16_t nPixels = 0;

        bool operator==(const Scroll&) const = default;
    };

    std::vector<Text> asTexts;
    std::vector<Line> asLines;
    /// Pictures and icons, without their spacing and border.
    std::vector<RECTANGLE> asPictures;
    std::vector<RECTANGLE> asRules;
    std::vector<RECTANGLE> asFrames;
    std::vector<RECTANGLE> asErased;
    std::vector<RECTANGLE> asInvalidated;
    /// How often the whole surface was invalidated.
    int nFullInvalidations = 0;
    std::vector<Scroll> asScrolls;
    /// For each group link that went to the host, the names of its members.
    std::vector<std::vector<std::string>> asGroupMenus;

    /// The drawn texts, one after the other.
    [[nodiscard]] std::string GetAllText(std::string_view sSeparator = {}) const;
};

/// A drawing surface with fixed metrics, a clock that the test sets, and a record of what was drawn
/// and copied. As far as the portable engine can tell, it behaves like the screen.
///
/// In a font of n points the ascent is n, the descent n/3, and every character is 2n/3 wide. So a
/// character of the tests' normal style is 8 by 16 pixels.
class TestViewport : public Viewport {
public:
    static constexpr int32_t CHARACTER_WIDTH = 8;
    static constexpr int32_t LINE_HEIGHT = 16;
    /// What stands for the breaks and the copyright notice in a copy.
    static constexpr std::string_view LINE_BREAK = "\n";
    static constexpr std::string_view PARAGRAPH_BREAK = "\r";
    static constexpr std::string_view TRAILER = "(c)";

    enum class Recording { NOTHING, EVERYTHING };
    /// The step at which a copy goes wrong.
    enum class CopyFault { NONE, BEGIN, WRITE, END };

    explicit TestViewport(ItemSize _sDeviceSize = {640, 480}) : sDeviceSize(_sDeviceSize) {}
    explicit TestViewport(StyleSheet& _sSheet, ItemSize _sDeviceSize = {640, 480});

    /// Turns the surface into paper with nFactor times the screen's resolution. Like a printer, it
    /// then has no pictures and gives the engine no text.
    void MakePrinter(uint16_t nFactor = 1);

    // The test's side

    /// As with a window, the extent follows at the next UpdateExtent().
    ItemSize sDeviceSize;
    uint32_t nTicks = 1000;
    /// How far the clock moves on each time that it is read.
    uint32_t nTicksPerReading = 0;
    /// False stands for a full font array, which leaves the fonts without metrics.
    bool bFontsKnown = true;
    /// How far the last character of any text reaches past its place, as in a slanted raster font.
    uint16_t nOverhang = 0;
    /// On paper, how many dots wider than its screen width scaled each text is, as a printer's
    /// fonts may make it.
    uint16_t nPrinterSpread = 0;
    CopyFault eCopyFault = CopyFault::NONE;
    Recording eRecording = Recording::EVERYTHING;
    /// If set, gets a line for each drawn text: its x, its y and its characters, between tabs.
    std::ostream* psTextLog = nullptr;
    /// If set, the text log also gets a line for each drawn picture: the x and the y of its place,
    /// and "#picture W H" with the size of that place, spacing and frame included; and one for each
    /// rule, with "#rule W H".
    bool bLogPictures = false;

    ViewportRecord sRecord;
    /// The last copy that succeeded, and the formats that it was asked in.
    std::optional<std::string> sClipboard;
    uint32_t nCopyFormats = 0;
    std::string sTitle;
    Cursor eCursor = Cursor::NORMAL;
    bool bBusyCursor = false;
    ZColor sBackgroundColor;
    ZColor sNormalTextColor;
    /// The size of the background picture that the markup gave.
    std::optional<ItemSize> sWallpaper;

    /// The record so far; a new one begins.
    ViewportRecord TakeRecord();
    /// Runs idle steps until one does no work.
    void RunIdleWork();

    // The engine's side

    void SetStyleSheet(StyleSheet* psSheet) override;
    [[nodiscard]] ItemSize GetDeviceSize() const override { return sDeviceSize; }
    [[nodiscard]] bool IsPrinting() const override { return bPrinting; }
    [[nodiscard]] int32_t ScaleX(int32_t nPixels) const override;
    [[nodiscard]] int32_t ScaleY(int32_t nPixels) const override { return ScaleX(nPixels); }

    void BeginDraw() override { ++nOpenPasses; }
    void EndDraw() override;
    void EraseBackground(const RECTANGLE* psRect) override;
    void Invalidate(bool bUpdateNow) override;
    void InvalidateRect(const RECTANGLE& sRect) override { Note(sRecord.asInvalidated, sRect); }
    void Scroll(ArtGlobal::Direction eDirection, uint16_t nPixels) override;

    [[nodiscard]] FontID GetFont(AvStyle& sStyle, ModifierSet sModifiers, uint16_t nCode) override;
    [[nodiscard]] std::optional<VerticalMetrics>
    GetFontAscentDescent(const TextItem& sItem) override;
    [[nodiscard]] std::optional<Leading> GetFontLeading(FontID nFontID) override;
    [[nodiscard]] int32_t GetFontAverageCharWidth(FontID nFontID) override;
    [[nodiscard]] int32_t GetStyleAverageCharWidth(AvStyle& sStyle) override;
    [[nodiscard]] int32_t GetStyleLineHeight(AvStyle& sStyle) override;
    [[nodiscard]] ItemSize MeasureString(const StringItem& sItem) override;
    [[nodiscard]] ItemSize MeasureLongString(const GroupedTextItem& sItem) override;
    [[nodiscard]] uint32_t GetScreenWidth(const StringItem& sItem) override;
    [[nodiscard]] uint16_t GetOverhang(const StringItem& /*sItem*/) override { return nOverhang; }
    [[nodiscard]] ItemSize GetImageSize(const Image& sImage) override;
    [[nodiscard]] ItemSize GetIconSize(const IconImage& sIcon) override;

    void DrawString(const StringItem& sItem, const _POINT& sAt, bool bOpaque) override;
    void DrawLongString(const GroupedTextItem& sItem, const _POINT& sAt) override;
    void DrawImage(const Image& sImage, const _POINT& sAt) override;
    void DrawIcon(const IconImage& sIcon, const _POINT& sAt) override;
    void DrawHorizontalRule(const DisplayableItem& sRule, const _POINT& sAt) override;
    void SetLineShade(Shade eShade) override { eLineShade = eShade; }
    void DrawLine(const _POINT& sFrom, const _POINT& sTo) override;
    void DrawFrame(const RECTANGLE& sRect, ZColor sColor, int32_t nWidth) override;

    void SetBackgroundColor(const ZColor& sColor) override { sBackgroundColor = sColor; }
    void SetNormalTextColor(const ZColor& sColor) override { sNormalTextColor = sColor; }
    [[nodiscard]] ZColor GetNormalTextColor() const override { return sNormalTextColor; }
    void AcceptBackgroundImage(ArtPtr<Image> psImage) override;

    bool GetItemText(const StringItem& sItem, std::string& sText) override;
    bool BeginCopy(uint32_t nFormats, uint32_t nSizeHint) override;
    bool CopyItem(const StringItem& sItem) override;
    bool CopyString(std::string_view sText) override;
    bool CopyLineBreak() override { return CopyString(LINE_BREAK); }
    bool CopyParagraphBreak() override { return CopyString(PARAGRAPH_BREAK); }
    bool CopyTrailer() override { return CopyString(TRAILER); }
    bool EndCopy() override;

    void SetTitle(const std::string& sNewTitle) override { sTitle = sNewTitle; }
    void SetCursor(Cursor eNewCursor, bool bBusy) override;
    void PassGroupLinkToHost(ZGroupLink& sLink, const _POINT& sPoint) override;
    [[nodiscard]] uint32_t GetTickCount() override { return nTicks += nTicksPerReading; }

private:
    template <class Call>
    void Note(std::vector<Call>& asCalls, const Call& sCall) const {
        if (eRecording == Recording::EVERYTHING)
            asCalls.push_back(sCall);
    }
    void NoteText(const TextItem& sItem, std::string_view sChars, const _POINT& sAt);
    [[nodiscard]] const Zdib* GetPictureOf(const Image& sImage) const;

    bool bPrinting = false;
    uint16_t nPrinterFactor = 1;
    int nOpenPasses = 0;
    Shade eLineShade = Shade::BLACK;
    std::optional<std::string> sOpenCopy;
};
