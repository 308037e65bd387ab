#pragma once

#include "ArticleBase/Style/FontArray.h"
#include "WindowClasses/CGdiObject.h"

#include <unordered_map>

class DeviceContextHolder;
class StyleSheet;

using CFont = CGdiObject<HFONT>;

inline HFONT ToFontHandle(FontID nFontID) {
    return reinterpret_cast<HFONT>(nFontID);
}

/// Owns the GDI fonts of a style sheet, and knows their metrics: also of those for which the array
/// proper has no room.
class MSWinFontArray final : public FontArray {
public:
    /// The sheet's array, which the first call makes.
    [[nodiscard]] static MSWinFontArray& Of(StyleSheet& sSheet);

    MSWinFontArray() = default;
    ~MSWinFontArray() override;

    MSWinFontArray(const MSWinFontArray&) = delete;
    MSWinFontArray& operator=(const MSWinFontArray&) = delete;

    /// Takes over a new font and measures it on its device. The entry never moves.
    FontArrayEntry& Adopt(CFont sFont, uint16_t nPointSize, DeviceContextHolder& sDevice);

    /// Null for a font that was not adopted.
    [[nodiscard]] const FontArrayEntry* FindFont(FontID nFontID);

private:
    std::unordered_map<FontID, FontArrayEntry> sOverflow;
};
