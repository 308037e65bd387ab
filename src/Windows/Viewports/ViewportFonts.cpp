// How the GDI viewports make fonts and measure text.

#include "Windows/Viewports/MSWinViewportBase.h"

#include "ArticleBase/Display/GroupedTextItem.h"
#include "HostLibs/Settings/ZProf.h"
#include "HostLibs/Settings/ZStringParser.h"
#include "Platform/Text.h"

#include <algorithm>

namespace {

constexpr int POINTS_PER_INCH = 72;
/// The character whose font stands for a whole style.
constexpr uint16_t TYPICAL_CHAR = 'e';

bool ShouldScaleFontSizes() {
    // The setting is read at the first call and kept while the process runs, so a later change has
    // no effect until a restart.
    static const bool bScale = ZProf(nullptr).GetBool("devparm", "ScaleFontSizes", true);
    return bScale;
}

int GetScaledPointSize(const AvStyle& sStyle, ModifierSet sModifiers, float fScale) {
    // Adding 0.5 rounds to the nearest size: 11 points at a scale of 1.25 make 13.75 and become
    // 14. The lower limit of 1 keeps the height from being 0, which GDI takes as a request for its
    // default height.
    const int nSize = std::max<int>(Saturate<uint16_t>(sStyle.GetPointSize() * fScale + 0.5), 1);
    const bool bSmall = sModifiers.Contains(ModifierSet::SUPERSCRIPT) ||
                        sModifiers.Contains(ModifierSet::SUBSCRIPT);
    // Raised and lowered text gets three quarters of the size, rounded: 12 becomes 38 / 4 = 9, and
    // 10 becomes 32 / 4 = 8. Sizes up to 4 are left alone.
    return bSmall && nSize > 4 ? (3 * nSize + 2) / 4 : nSize;
}

/// Null also when GDI puts another face in the place of the one asked for.
CFont CreateFaceFont(DeviceContextHolder& sDevice, const std::string& sFace, int nHeight,
                     ModifierSet sModifiers) {
    const auto Create = [&](DWORD nPrecision) {
        return CFont(CreateFontA(
            nHeight, 0, 0, 0, sModifiers.Contains(ModifierSet::BOLD) ? FW_BOLD : FW_NORMAL,
            sModifiers.Contains(ModifierSet::ITALIC), sModifiers.Contains(ModifierSet::UNDERLINE),
            FALSE, DEFAULT_CHARSET, nPrecision, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
            sFace.c_str()));
    };
    CFont sFont = Create(OUT_TT_PRECIS);
    if (!sFont)
        sFont = Create(OUT_DEFAULT_PRECIS);
    if (!sFont)
        return {};

    // CreateFontA succeeds even for a face that is not installed, and GDI picks a substitute when
    // the font is selected. Only the name read back from the context tells which face was really
    // chosen.
    char szChosenFace[200] = {};
    sDevice.SelectFont(sFont);
    GetTextFaceA(sDevice, sizeof szChosenFace, szChosenFace);
    if (Platform::EqualsNoCase(szChosenFace, sFace))
        return sFont;

    // The rejected font must leave the context before its CFont is destroyed, because GDI does not
    // properly delete a font that is still selected.
    sDevice.SelectFont(static_cast<HFONT>(GetStockObject(SYSTEM_FONT)));
    return {};
}

/// How far a negative A or C width reaches.
uint16_t GetReach(int32_t nSpacing) {
    // Widening to 64 bits first lets the lowest int32_t be negated without overflow. A spacing of
    // -3 gives 3, and a positive one saturates to 0.
    return Saturate<uint16_t>(-int64_t{nSpacing});
}

} // namespace

// Tries the faces that the style names for this character, falls back on a copy of the system
// font, and hands the result to psFonts, which must exist by now. The returned ID is how the other
// methods find the font and its metrics again.
FontID MSWinViewportBase::CreateStyleFont(AvStyle& sStyle, ModifierSet sModifiers, uint16_t nCode) {
    CFont sFont = CreateFirstInstalledFont(
        GetMeasuringDC(), GetFaceNameForChar(sStyle, nCode),
        GetFontHeight(sStyle, sModifiers, GetVerticalResolution()), sModifiers);
    if (!sFont)
        sFont = CreateFallbackFont();
    FontArrayEntry& sEntry =
        psFonts->Adopt(std::move(sFont), sStyle.GetPointSize(), GetMeasuringDC());

    // A superscript is raised by claiming the ascent of the ordinary font.
    if (sModifiers.Contains(ModifierSet::SUPERSCRIPT)) {
        // With both modifiers gone, GetFont is asked for the full-size font, and the request
        // cannot come back to this branch. sEntry is written after that call, so it must still be
        // valid then.
        sModifiers.Remove(ModifierSet::SUPERSCRIPT);
        sModifiers.Remove(ModifierSet::SUBSCRIPT);
        if (const FontArrayEntry* psOrdinary = FindFont(GetFont(sStyle, sModifiers, nCode)))
            sEntry.nAscent = psOrdinary->nAscent;
    }
    return sEntry.nFontID;
}

/// For GDI a positive height is that of the cell, a negative one that of the characters.
int MSWinViewportBase::GetFontHeight(const AvStyle& sStyle, ModifierSet sModifiers,
                                     uint16_t nResolution) const {
    const int nSize = GetScaledPointSize(sStyle, sModifiers, GetScale());
    // With scaling off, the point size itself serves as the height, whatever the resolution.
    if (!ShouldScaleFontSizes())
        return nSize;

    // The style's own modifiers join only after the size is computed, so here they can select the
    // fixed-pitch case but do not shrink the font.
    sModifiers.Add(sStyle.GetModifiers());
    // At 96 dots per inch, 12 points in a fixed-pitch font give -16, a character height. Other
    // fonts get a cell height three tenths larger to allow for the leading: 12 becomes 16 points,
    // then 21 pixels.
    const int nPoints = sModifiers.Contains(ModifierSet::FIXED) ? -nSize : MulDiv(nSize, 13, 10);
    return MulDiv(nPoints, nResolution, POINTS_PER_INCH);
}

CFont MSWinViewportBase::CreateFirstInstalledFont(DeviceContextHolder& sDevice,
                                                  const char* pszFaces, int nHeight,
                                                  ModifierSet sModifiers) {
    if (!pszFaces)
        return {};
    ZStringParser sFaces(pszFaces, "|");
    // The names are separated by bars and tried in order, so the first installed one wins. An
    // empty result tells CreateStyleFont to use its fallback.
    while (const std::string* psFace = sFaces.GetNext(nullptr)) {
        if (CFont sFont = CreateFaceFont(sDevice, *psFace, nHeight, sModifiers))
            return sFont;
    }
    return {};
}

/// A copy of the system font: it takes a handle of its own to tell which range of codes an item's
/// bytes belong to. On paper it is as large as on the screen.
CFont MSWinViewportBase::CreateFallbackFont() const {
    LOGFONTA sSystemFont{};
    GetObjectA(GetStockObject(SYSTEM_FONT), sizeof sSystemFont, &sSystemFont);
    sSystemFont.lfWidth = ScaleX(sSystemFont.lfWidth);
    sSystemFont.lfHeight = ScaleY(sSystemFont.lfHeight);
    return CFont(CreateFontIndirectA(&sSystemFont));
}

const FontArrayEntry* MSWinViewportBase::FindFont(FontID nFontID) const {
    // Lookups may come before there is a font table; callers then see the same null as for an
    // unknown ID.
    return psFonts ? psFonts->FindFont(nFontID) : nullptr;
}

std::optional<VerticalMetrics> MSWinViewportBase::GetFontAscentDescent(const TextItem& sItem) {
    if (const FontArrayEntry* psEntry = FindFont(sItem.GetDisplayInfo().GetFontID()))
        return VerticalMetrics{psEntry->nAscent, psEntry->nDescent};
    return std::nullopt;
}

std::optional<Viewport::Leading> MSWinViewportBase::GetFontLeading(FontID nFontID) {
    if (const FontArrayEntry* psEntry = FindFont(nFontID))
        return Leading{psEntry->lExternalLeading, psEntry->lInternalLeading};
    return std::nullopt;
}

int32_t MSWinViewportBase::GetFontAverageCharWidth(FontID nFontID) {
    return GetMeasuringDC().GetFontMetrics(ToFontHandle(nFontID)).tmAveCharWidth;
}

int32_t MSWinViewportBase::GetStyleAverageCharWidth(AvStyle& sStyle) {
    return AvStyle::Metrics::Recall(
        GetStyleMetrics(sStyle), &AvStyle::Metrics::nAverageCharWidth,
        [&] { return GetFontAverageCharWidth(GetFont(sStyle, {}, TYPICAL_CHAR)); });
}

int32_t MSWinViewportBase::GetStyleLineHeight(AvStyle& sStyle) {
    return AvStyle::Metrics::Recall(GetStyleMetrics(sStyle), &AvStyle::Metrics::nLineHeight, [&] {
        const HFONT hFont = ToFontHandle(GetFont(sStyle, {}, TYPICAL_CHAR));
        return static_cast<int32_t>(GetMeasuringDC().GetFontMetrics(hFont).tmHeight);
    });
}

ItemSize MSWinViewportBase::MeasureText(const TextItem& sItem, std::string_view sChars) {
    DeviceContextHolder& sDevice = GetMeasuringDC();
    // GDI measures with whatever font is selected, and the measuring context is shared, so the
    // item's font is selected for each measurement.
    sDevice.SelectFont(ToFontHandle(sItem.GetDisplayInfo().GetFontID()));
    SIZE sSize{};
    GetTextExtentPoint32A(sDevice, sChars.data(), Saturate<int>(sChars.size()), &sSize);
    return {Saturate<uint32_t>(sSize.cx), Saturate<uint32_t>(sSize.cy)};
}

ItemSize MSWinViewportBase::MeasureString(const StringItem& sItem) {
    ItemSize sSize = MeasureText(sItem, sItem.GetChars());
    // For bold and italic that GDI synthesizes, the extent includes extra width past the last
    // character. Taking it off lets the next item join on closely. The minimum prevents unsigned
    // wraparound: width 2 with overhang 3 gives 0.
    sSize.cx -= std::min<uint32_t>(GetOverhang(sItem), sSize.cx);
    return sSize;
}

ItemSize MSWinViewportBase::MeasureLongString(const GroupedTextItem& sItem) {
    // Here the overhang stays in the width, unlike in MeasureString.
    return MeasureText(sItem, sItem.GetChars());
}

uint16_t MSWinViewportBase::GetOverhang(const StringItem& sItem) {
    const DisplayInfo& sInfo = sItem.GetDisplayInfo();
    if (!sInfo.GetModifiers().Contains(ModifierSet::ITALIC) &&
        !sInfo.GetModifiers().Contains(ModifierSet::BOLD))
        return 0;
    const FontArrayEntry* psEntry = FindFont(sInfo.GetFontID());
    return psEntry ? psEntry->nOverhang : 0;
}

Viewport::CharSpacing MSWinViewportBase::GetLastCharABC(const StringItem& sItem) {
    const std::string_view sChars = sItem.GetChars();
    // A trailing space leaves no ink that could reach past its cell, so no spacing is needed.
    if (sChars.empty() || sChars.back() == ' ')
        return {};
    const FontArrayEntry* psEntry = FindFont(sItem.GetDisplayInfo().GetFontID());
    // GetCharABCWidthsA works only for TrueType fonts, and the query is made just for slanted
    // ones.
    if (!psEntry || !psEntry->bTrueType || !psEntry->bItalic)
        return {};

    DeviceContextHolder& sDevice = GetMeasuringDC();
    sDevice.SelectFont(ToFontHandle(psEntry->nFontID));
    // A char may be signed: byte 0xE9 would become -23 and then a huge character code without this
    // cast.
    const auto nLast = static_cast<unsigned char>(sChars.back());
    ABC sWidths{};
    if (!GetCharABCWidthsA(sDevice, nLast, nLast, &sWidths))
        return {};
    return {sWidths.abcA, sWidths.abcC};
}

uint16_t MSWinViewportBase::GetLeftSpacing(const StringItem& sItem) {
    return GetReach(GetLastCharABC(sItem).nA);
}

uint16_t MSWinViewportBase::GetRightSpacing(const StringItem& sItem) {
    const uint16_t nOverhang = GetOverhang(sItem);
    // The two sources are alternatives, not a sum: the C width counts only when the overhang is 0,
    // so a C of -2 then gives 2.
    return nOverhang != 0 ? nOverhang : GetReach(GetLastCharABC(sItem).nC);
}
