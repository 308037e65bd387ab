#pragma once

#include "ArticleBase/Style/FontID.h"
#include "ArticleBase/Style/ModifierSet.h"

#include <cstdint>

/// How a run of text looks.
class DisplayInfo {
public:
    DisplayInfo() = default;
    DisplayInfo(FontID _nFontID, ModifierSet _sModifiers, uint32_t _nColor = 0)
        : nFontID(_nFontID), nColor(_nColor), sModifiers(_sModifiers) {}

    [[nodiscard]] FontID GetFontID() const { return nFontID; }
    [[nodiscard]] ModifierSet GetModifiers() const { return sModifiers; }
    /// Red in the low byte, then green, then blue.
    [[nodiscard]] uint32_t GetColor() const { return nColor; }

    bool operator==(const DisplayInfo&) const = default;

private:
    FontID nFontID = INVALID_FONT_ID;
    uint32_t nColor = 0;
    ModifierSet sModifiers;
};

/// How far a font reaches above and below its baseline, in pixels.
struct VerticalMetrics {
    uint16_t nAscent = 0;
    uint16_t nDescent = 0;
};
