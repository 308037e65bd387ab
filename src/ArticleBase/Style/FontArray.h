#pragma once

#include "ArticleBase/Style/FontID.h"
#include "Platform/Export.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

/// A font and its metrics, in pixels.
struct FontArrayEntry {
    FontID nFontID = 0;
    bool bTrueType = false;
    bool bItalic = false;
    uint16_t nOverhang = 0;
    uint16_t nAscent = 0;
    uint16_t nDescent = 0;
    uint16_t nHeight = 0;
    uint16_t nPointSize = 10;
    int32_t lExternalLeading = 0;
    int32_t lInternalLeading = 0;
};

/// The metrics of the fonts made for a style sheet, so that laying out needs no device. The
/// subclass of a platform owns the fonts themselves.
class ARTICLE_API FontArray {
public:
    static constexpr size_t CAPACITY = 100;

    virtual ~FontArray() = default;

    /// The entry as stored; null when the array is full or already holds that font.
    FontArrayEntry* Add(const FontArrayEntry& sEntry);

    [[nodiscard]] std::optional<size_t> IndexOf(FontID nFontID) const;
    [[nodiscard]] FontArrayEntry* Find(FontID nFontID);
    [[nodiscard]] std::optional<uint16_t> GetOverhang(FontID nFontID) const;

    [[nodiscard]] std::span<const FontArrayEntry> GetEntries() const {
        return std::span(asEntries).first(nCount);
    }

private:
    std::array<FontArrayEntry, CAPACITY> asEntries;
    size_t nCount = 0;
};
