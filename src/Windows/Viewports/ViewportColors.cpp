/*
 * Turns the colour options of a style sheet into the colours of a viewport. The constructor reads
 * them all once, in an order that matters because later defaults and checks use earlier results,
 * and marks each as palette-relative. Afterwards the const methods need no style sheet: they
 * choose between the stored colours and the item's own, or derive a shade from the background.
 */
#include "Windows/Viewports/ViewportColors.h"

#include "ArticleBase/Display/TextItem.h"
#include "ArticleBase/Links/Reference.h"
#include "ArticleBase/Style/StyleSheet.h"
#include "Platform/Assert.h"

#include <algorithm>
#include <string>

namespace {

constexpr ZColor BLACK(0, 0, 0);
constexpr ZColor WHITE(255, 255, 255);
constexpr ZColor FIRST_PALETTE_ENTRY = ZColor::FromValue(0x01000000);
constexpr int MAX_HOT_TEXT_COLORS = 256;
constexpr int SHADE_STEP = 40;

ZColor OnPalette(ZColor sColor) {
    return ZColor::FromValue(sColor.nValue | ZColor::PALETTE_RELATIVE);
}

/// A colour that stands out against sColor and is not sAvoid.
ZColor GetContrastColor(ZColor sColor, ZColor sAvoid) {
    const ZColor sContrast =
        OnPalette({sColor.GetRed() + 128, sColor.GetGreen() + 128, sColor.GetBlue() + 128});
    // Xor with white flips the bits of each channel, so the result cannot equal sAvoid again.
    return sContrast == sAvoid ? ZColor::FromValue(sContrast.nValue ^ WHITE.nValue) : sContrast;
}

ZColor AdjustColor(ZColor sColor, int nDelta) {
    // The clamp matters for mixed colours: a step of -40 takes (255, 255, 0) to (215, 215, 0).
    const auto Adjust = [nDelta](int nChannel) { return std::clamp(nChannel + nDelta, 0, 255); };
    return {Adjust(sColor.GetRed()), Adjust(sColor.GetGreen()), Adjust(sColor.GetBlue())};
}

bool IsLight(ZColor sColor) {
    return (sColor.GetRed() + sColor.GetGreen() + sColor.GetBlue()) / 3 > 128;
}

} // namespace

ViewportColors::ViewportColors(const StyleSheet* psSheet) {
    const auto Read = [psSheet](const std::string& sOption, ZColor sDefault) {
        // Without a sheet the default is taken, and it gets the same palette mark, so stored
        // colours can be compared directly.
        return OnPalette(psSheet ? psSheet->GetOptionColor(sOption.c_str(), sDefault) : sDefault);
    };

    sNormalText = Read("NormalTextColor", BLACK);
    // Needs sNormalText, which must be read first.
    sLine = Read("LineColor", sNormalText);
    sBackground = Read("BackgroundColor", WHITE);
    sSearchHit = Read("SearchHitHiliteColor", {200, 0, 0});
    // A hit must differ from both the page and the ordinary text, or the reader could not see it.
    if (sSearchHit == sBackground || sSearchHit == sNormalText)
        sSearchHit = GetContrastColor(sBackground, sNormalText);

    asUserHilites = {Read("YellowHilite", {255, 255, 0}), Read("BlueHilite", {0, 0, 255}),
                     Read("GreenHilite", {0, 255, 0}), Read("PinkHilite", {200, 0, 0})};

    const int nHotTextColors = psSheet ? psSheet->GetIntOptionValue("NumberOfHotTextColors", 1) : 1;
    // At least one entry remains even for a count of 0 or less, because GetHotTextColor falls back
    // on front().
    asHotText.resize(std::clamp(nHotTextColors, 1, MAX_HOT_TEXT_COLORS));
    for (size_t n = 0; n < asHotText.size(); ++n)
        asHotText[n] = Read("HotTextColor" + std::to_string(n + 1), {0, 160, 221});
}

ViewportColors::TextColors ViewportColors::GetTextColors(const TextItem& sItem) const {
    if (sItem.IsSelected())
        return {WHITE, BLACK};

    TextColors sColors{ZColor::FromValue(sItem.GetDisplayInfo().GetColor()), sBackground};
    if (sItem.HasUserHilite())
        sColors.sBackground = GetUserHiliteColor(sItem.GetUserHilite());
    // A hit hides the link's colour, but a user highlight changes only the background and so
    // combines with either.
    if (sItem.IsSearchHit())
        sColors.sText = sSearchHit;
    else if (const Reference* psLink = sItem.GetLink())
        sColors.sText = GetHotTextColor(*psLink);
    return sColors;
}

ZColor ViewportColors::GetHotTextColor(const Reference& sLink) const {
    const int32_t nType = sLink.GetLinkType();
    // Types count from 1: with three colours, type 3 takes asHotText[2], while 0 and 4 take
    // asHotText[0].
    return nType >= 1 && nType <= std::ssize(asHotText) ? asHotText[nType - 1] : asHotText.front();
}

ZColor ViewportColors::GetUserHiliteColor(uint32_t nHilite) const {
    return nHilite >= 1 && nHilite <= asUserHilites.size() ? asUserHilites[nHilite - 1]
                                                           : FIRST_PALETTE_ENTRY;
}

ZColor ViewportColors::GetBackgroundShade(Viewport::Shade eShade) const {
    // Shades move away from the background's own lightness: white (255) gives 215 and 175, black
    // gives 40 and 80.
    const int nStep = IsLight(sBackground) ? -SHADE_STEP : SHADE_STEP;
    switch (eShade) {
    case Viewport::Shade::BACKGROUND:
        return sBackground;
    case Viewport::Shade::SLIGHT:
        return OnPalette(AdjustColor(sBackground, nStep));
    case Viewport::Shade::STRONG:
        return OnPalette(AdjustColor(sBackground, 2 * nStep));
    case Viewport::Shade::BLACK:
        return OnPalette(BLACK);
    }
    ART_FAIL("unknown shade");
    return sBackground;
}
