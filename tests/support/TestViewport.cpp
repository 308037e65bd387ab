/*
 * Draws nothing, but records what it is asked to draw and measures text by plain arithmetic, so
 * that results do not depend on installed fonts. A font id carries its own size, ascent, modifiers
 * and range, which the measuring methods unpack again. The drawing methods fill sRecord, which
 * TakeRecord hands out and clears, and texts, pictures and rules can go to a text log as well.
 * After MakePrinter the same object acts as paper: fonts grow by the factor, pictures vanish and
 * copying is refused.
 */
#include "support/TestViewport.h"

#include "ArticleBase/Display/GroupedTextItem.h"
#include "ArticleBase/Display/IconImage.h"
#include "ArticleBase/Links/Reference.h"
#include "ArticleBase/Links/ZGroupLink.h"
#include "ArticleBase/Style/StyleSheet.h"
#include "HostLibs/WindowUtils/ZIcon.h"
#include "Platform/Assert.h"

#include <algorithm>
#include <bit>
#include <ostream>
#include <utility>

namespace {

/// A font's id is the font itself, so it means the same on every surface that shares a style sheet.
struct TestFont {
    // The bit_cast below compiles only while these fields together are as large as a FontID, so
    // none can be added or widened alone.
    uint16_t nSize;
    uint16_t nAscent;
    uint16_t nModifiers;
    uint16_t nRangeBase;

    [[nodiscard]] static TestFont Of(FontID nFontID) { return std::bit_cast<TestFont>(nFontID); }
    [[nodiscard]] static TestFont Of(const TextItem& sItem) {
        return Of(sItem.GetDisplayInfo().GetFontID());
    }

    // A size of 12 gives a descent of 4, a height of 16 and a character width of 25 / 3 = 8.
    [[nodiscard]] uint16_t GetDescent() const { return nSize / 3; }
    [[nodiscard]] int32_t GetHeight() const { return nSize + GetDescent(); }
    [[nodiscard]] int32_t GetCharWidth() const { return (2 * nSize + 1) / 3; }
    // Each byte counts as one character of the same width, so 10 of them at size 12 measure 80 by
    // 16. A product too large for int32_t is capped instead of wrapping.
    [[nodiscard]] ItemSize Measure(std::string_view sChars) const {
        return {Saturate<uint32_t>(Saturate<int32_t>(sChars.size() * GetCharWidth())),
                Saturate<uint32_t>(GetHeight())};
    }
};

/// As on the screen, raised and lowered text is smaller, and raised text keeps the full ascent.
FontID MakeFont(const AvStyle& sStyle, ModifierSet sModifiers, uint16_t nCode, float fScale) {
    // Adding 0.5 rounds to the nearest whole size, and the lower bound of 1 keeps a tiny scale
    // from giving a font of no size.
    const uint16_t nFullSize =
        std::max<uint16_t>(Saturate<uint16_t>(sStyle.GetPointSize() * double{fScale} + 0.5), 1);
    const bool bRaised = sModifiers.Contains(ModifierSet::SUPERSCRIPT);
    // A full size of 12 becomes (36 + 2) / 4 = 9. Raised, it keeps the ascent of 12; lowered, it
    // has 9. Sizes up to 4 are not reduced.
    const bool bSmaller = (bRaised || sModifiers.Contains(ModifierSet::SUBSCRIPT)) && nFullSize > 4;
    const uint16_t nSize = bSmaller ? Saturate<uint16_t>((3 * nFullSize + 2) / 4) : nFullSize;
    const TypeFace& sFace = sStyle.GetTypeFace();
    return std::bit_cast<FontID>(TestFont{nSize, bRaised ? nFullSize : nSize, sModifiers.GetBits(),
                                          sFace.RangeStart(sFace.RangeIndexOf(nCode)).value_or(0)});
}

ItemSize SizeOf(const Zdib& sPicture) {
    return {Saturate<uint32_t>(sPicture.width()), Saturate<uint32_t>(sPicture.height())};
}

} // namespace

std::string ViewportRecord::GetAllText(std::string_view sSeparator) const {
    std::string sAll;
    for (const Text& sText : asTexts)
        sAll.append(&sText == asTexts.data() ? "" : sSeparator).append(sText.sText);
    return sAll;
}

TestViewport::TestViewport(StyleSheet& _sSheet, ItemSize _sDeviceSize) : sDeviceSize(_sDeviceSize) {
    // Within a constructor a virtual call goes no further down than this class, and the qualified
    // name makes that plain.
    TestViewport::SetStyleSheet(&_sSheet);
}

// Call it once, with a factor above 0: the resolution is multiplied from its present value, and
// GetScreenWidth divides by the factor.
void TestViewport::MakePrinter(uint16_t nFactor) {
    bPrinting = true;
    nPrinterFactor = nFactor;
    const auto nResolution = Saturate<uint16_t>(GetHorizontalResolution() * nFactor);
    SetResolution(nResolution, nResolution);
}

ViewportRecord TestViewport::TakeRecord() {
    return std::exchange(sRecord, {});
}

void TestViewport::RunIdleWork() {
    // Work that is queued while this runs is done too, since the loop ends only when
    // ProcessQueuedItem answers false.
    while (ProcessQueuedItem())
        continue;
}

void TestViewport::SetStyleSheet(StyleSheet* psSheet) {
    Viewport::SetStyleSheet(psSheet);
    sNormalTextColor = psSheet->GetOptionColor("NormalTextColor", ZColor(0, 0, 0));
    sBackgroundColor = psSheet->GetOptionColor("BackgroundColor", ZColor(255, 255, 255));
    // The wallpaper was accepted under the former sheet, so it goes with the change.
    sWallpaper.reset();
}

int32_t TestViewport::ScaleX(int32_t nPixels) const {
    // The product is formed in 64 bits and then capped, since it could overflow an int32_t.
    return Saturate<int32_t>(int64_t{nPixels} * nPrinterFactor);
}

void TestViewport::EndDraw() {
    // Each call must close a pass that is still open.
    ART_ASSERT(nOpenPasses > 0);
    --nOpenPasses;
}

void TestViewport::EraseBackground(const RECTANGLE* psRect) {
    // A null rectangle stands for the whole surface.
    Note(sRecord.asErased, psRect ? *psRect : RECTANGLE({}, GetExtent()));
}

void TestViewport::Invalidate(bool /*bUpdateNow*/) {
    ++sRecord.nFullInvalidations;
}

void TestViewport::Scroll(ArtGlobal::Direction eDirection, uint16_t nPixels) {
    Note(sRecord.asScrolls, {eDirection, nPixels});
}

FontID TestViewport::GetFont(AvStyle& sStyle, ModifierSet sModifiers, uint16_t nCode) {
    // Paper fonts bypass the style's store, which holds screen fonts by scale without the printer
    // factor. With a factor of 4, a style of 12 points at scale 1 gets a font of size 48.
    if (bPrinting)
        return MakeFont(sStyle, sModifiers, nCode, GetScale() * static_cast<float>(nPrinterFactor));

    FontID nFontID = sStyle.FindScreenFont(sModifiers, nCode, GetScale());
    if (nFontID == INVALID_FONT_ID) {
        nFontID = MakeFont(sStyle, sModifiers, nCode, GetScale());
        sStyle.AddScreenFont(sModifiers, nCode, GetScale(), nFontID);
    }
    return nFontID;
}

std::optional<VerticalMetrics> TestViewport::GetFontAscentDescent(const TextItem& sItem) {
    // With bFontsKnown off, callers have to manage without metrics, here and in GetFontLeading.
    if (!bFontsKnown)
        return std::nullopt;
    const TestFont sFont = TestFont::Of(sItem);
    return VerticalMetrics{sFont.nAscent, sFont.GetDescent()};
}

std::optional<Viewport::Leading> TestViewport::GetFontLeading(FontID /*nFontID*/) {
    return bFontsKnown ? std::optional(Leading()) : std::nullopt;
}

int32_t TestViewport::GetFontAverageCharWidth(FontID nFontID) {
    return TestFont::Of(nFontID).GetCharWidth();
}

// Kept in the style as the screen keeps them, and measured anew on paper, where the fonts are.
int32_t TestViewport::GetStyleAverageCharWidth(AvStyle& sStyle) {
    AvStyle::Metrics* psKept = bPrinting ? nullptr : sStyle.GetScreenMetrics(GetScale());
    return AvStyle::Metrics::Recall(psKept, &AvStyle::Metrics::nAverageCharWidth, [&] {
        return GetFontAverageCharWidth(GetFont(sStyle, {}, 'e'));
    });
}

int32_t TestViewport::GetStyleLineHeight(AvStyle& sStyle) {
    AvStyle::Metrics* psKept = bPrinting ? nullptr : sStyle.GetScreenMetrics(GetScale());
    return AvStyle::Metrics::Recall(psKept, &AvStyle::Metrics::nLineHeight, [&] {
        return static_cast<int32_t>(TestFont::Of(GetFont(sStyle, {}, 'e')).GetHeight());
    });
}

ItemSize TestViewport::MeasureString(const StringItem& sItem) {
    ItemSize sSize = TestFont::Of(sItem).Measure(sItem.GetChars());
    // Makes paper text wider than the font alone would, so that it differs from the screen width
    // by more than the factor.
    if (bPrinting)
        sSize.cx += nPrinterSpread;
    return sSize;
}

ItemSize TestViewport::MeasureLongString(const GroupedTextItem& sItem) {
    const ItemSize sSize = TestFont::Of(sItem).Measure(sItem.GetChars());
    // The overhang is added on screen and paper alike, the spread on paper only.
    return {sSize.cx + nOverhang + (bPrinting ? nPrinterSpread : 0U), sSize.cy};
}

uint32_t TestViewport::GetScreenWidth(const StringItem& sItem) {
    if (!bPrinting)
        return sItem.GetWidth();
    // On paper the item's own width is in printer units, so the text is measured afresh and scaled
    // back. At factor 4, 10 characters of size 48 measure 320, which gives 80, the width at size
    // 12 on screen. The spread stays out of it.
    return TestFont::Of(sItem).Measure(sItem.GetChars()).cx / nPrinterFactor;
}

ItemSize TestViewport::GetImageSize(const Image& sImage) {
    const Zdib* psPicture = GetPictureOf(sImage);
    // Without a picture, as on paper, the size is empty.
    return psPicture ? sImage.GetOuterSize(SizeOf(*psPicture)) : ItemSize();
}

ItemSize TestViewport::GetIconSize(const IconImage& sIcon) {
    return GetImageSize(sIcon);
}

void TestViewport::DrawString(const StringItem& sItem, const _POINT& sAt, bool /*bOpaque*/) {
    NoteText(sItem, sItem.GetChars(), sAt);
}

void TestViewport::DrawLongString(const GroupedTextItem& sItem, const _POINT& sAt) {
    NoteText(sItem, sItem.GetChars(), sAt);
}

void TestViewport::DrawImage(const Image& sImage, const _POINT& sAt) {
    const Zdib* psPicture = GetPictureOf(sImage);
    if (!psPicture)
        return;
    // The log gets the point and size of the item's place in the layout, while the record gets the
    // origin and size of the picture itself.
    if (psTextLog && bLogPictures) {
        const ItemSize sPlace = sImage.GetSize();
        *psTextLog << sAt.X << '\t' << sAt.Y << "\t#picture " << sPlace.cx << ' ' << sPlace.cy
                   << '\n';
    }
    Note(sRecord.asPictures, {sImage.GetPictureOrigin(sAt), SizeOf(*psPicture)});
}

void TestViewport::DrawIcon(const IconImage& sIcon, const _POINT& sAt) {
    DrawImage(sIcon, sAt);
}

void TestViewport::DrawHorizontalRule(const DisplayableItem& sRule, const _POINT& sAt) {
    if (psTextLog && bLogPictures) {
        const ItemSize sSize = sRule.GetSize();
        *psTextLog << sAt.X << '\t' << sAt.Y << "\t#rule " << sSize.cx << ' ' << sSize.cy << '\n';
    }
    Note(sRecord.asRules, {sAt, sRule.GetSize()});
}

void TestViewport::DrawLine(const _POINT& sFrom, const _POINT& sTo) {
    Note(sRecord.asLines, {sFrom, sTo, eLineShade});
}

void TestViewport::DrawFrame(const RECTANGLE& sRect, ZColor /*sColor*/, int32_t /*nWidth*/) {
    Note(sRecord.asFrames, sRect);
}

void TestViewport::AcceptBackgroundImage(ArtPtr<Image> psImage) {
    // Only the size is kept. An image without a picture leaves the former wallpaper as it was.
    if (const Zdib* psPicture = GetPictureOf(*psImage))
        sWallpaper = SizeOf(*psPicture);
}

bool TestViewport::GetItemText(const StringItem& sItem, std::string& sText) {
    return !bPrinting && SpellItemText(sItem, sText);
}

bool TestViewport::BeginCopy(uint32_t nFormats, uint32_t /*nSizeHint*/) {
    ART_ASSERT(!sOpenCopy);
    // A refused copy returns before the reset below, so the clipboard keeps its former text.
    if (bPrinting || eCopyFault == CopyFault::BEGIN)
        return false;
    nCopyFormats = nFormats;
    sClipboard.reset();
    sOpenCopy.emplace();
    return true;
}

bool TestViewport::CopyItem(const StringItem& sItem) {
    std::string sText;
    return GetItemText(sItem, sText) && CopyString(sText);
}

bool TestViewport::CopyString(std::string_view sText) {
    // Text is taken only between BeginCopy and EndCopy.
    if (!sOpenCopy || eCopyFault == CopyFault::WRITE)
        return false;
    sOpenCopy->append(sText);
    return true;
}

bool TestViewport::EndCopy() {
    if (sOpenCopy && eCopyFault == CopyFault::NONE)
        sClipboard = sOpenCopy;
    // The exchange closes the copy whatever the outcome. Success needs both an open copy and a
    // filled clipboard: after a fault the clipboard is still empty from BeginCopy, and a call
    // without an open copy fails even if older text is there.
    return std::exchange(sOpenCopy, std::nullopt) && sClipboard;
}

void TestViewport::SetCursor(Cursor eNewCursor, bool bBusy) {
    eCursor = eNewCursor;
    bBusyCursor = bBusy;
}

void TestViewport::PassGroupLinkToHost(ZGroupLink& sLink, const _POINT& /*sPoint*/) {
    std::vector<std::string> asNames;
    // The names are gathered in the group's own order, and a null link ends the walk.
    for (const ZLink* psMember = sLink.GetFirstLink(); psMember; psMember = sLink.GetNextLink())
        asNames.push_back(psMember->GetName());
    Note(sRecord.asGroupMenus, asNames);
}

void TestViewport::NoteText(const TextItem& sItem, std::string_view sChars, const _POINT& sAt) {
    // Spares the work of composing the text when neither the record nor the log wants it.
    if (eRecording == Recording::NOTHING && !psTextLog)
        return;
    std::string sText;
    // The item's own text is preferred; the characters drawn serve where it offers none.
    if (!sItem.AppendText(sText))
        sText = sChars;
    // The log is written even when recording is off, and before the record, which moves the text
    // away.
    if (psTextLog)
        *psTextLog << sAt.X << '\t' << sAt.Y << '\t' << sText << '\n';
    if (eRecording == Recording::NOTHING)
        return;
    sRecord.asTexts.push_back({sAt, std::move(sText), sItem.GetSize(), sItem.GetDisplayInfo(),
                               sItem.IsSelected(), sItem.GetUserHilite(),
                               sItem.GetLink() ? sItem.GetLink()->GetLinkTargetString() : ""});
}

const Zdib* TestViewport::GetPictureOf(const Image& sImage) const {
    // The drawing and measuring of images and icons both ask here, so this one test keeps pictures
    // off paper.
    if (bPrinting)
        return nullptr;
    // An icon's picture comes from its ZIcon in one of two sizes, not from LoadPicture, so icons
    // must be told apart first. One without a ZIcon has no picture.
    const auto* psIconImage = dynamic_cast<const IconImage*>(&sImage);
    if (!psIconImage)
        return sImage.LoadPicture();
    const ZIcon* psIcon = psIconImage->GetIcon();
    const auto eKind = psIconImage->IsLarge() ? ZIcon::SizeKind::LARGE : ZIcon::SizeKind::SMALL;
    return psIcon ? &psIcon->GetIcon(eKind) : nullptr;
}
