/*
 * Gives text items metrics for building lines, and caches those of a known font.
 */
#include "ArticleBase/Display/TextItem.h"

#include "ArticleBase/Display/Viewport.h"

void TextItem::Erase(const _POINT& sAt) {
    psViewport->EraseUnderItem(*this, sAt);
}

VerticalMetrics TextItem::GetVerticalMetrics() const {
    const VerticalMetrics sMetrics{GetAscent(), GetDescent()};
    // One unknown value discards both: an item 20 pixels high gets ascent 20 and descent 0.
    if (sMetrics.nAscent == UNKNOWN_METRIC || sMetrics.nDescent == UNKNOWN_METRIC)
        return {Saturate<uint16_t>(GetHeight()), 0};
    return sMetrics;
}

void TextItem::AddModifier(ModifierSet::Modifier eModifier) {
    ModifierSet sModifiers = sDisplayInfo.GetModifiers();
    sModifiers.Add(eModifier);
    sDisplayInfo = DisplayInfo(sDisplayInfo.GetFontID(), sModifiers);
}

VerticalMetrics SimpleTextItem::GetFontMetrics() const {
    // An unknown font leaves the marker in place, so the next call asks the viewport again.
    if (sMetrics.nAscent == UNKNOWN_METRIC)
        sMetrics = GetViewport()->GetFontAscentDescent(*this).value_or(sMetrics);
    return sMetrics;
}
