#pragma once

#include "ArticleBase/Foundation/Geometry.h"
#include "ArticleBase/Style/FontID.h"
#include "ArticleBase/Style/ModifierSet.h"
#include "Platform/Export.h"

#include <optional>
#include <vector>

/// The fonts that were made for one style on one kind of device. It does not own them.
class ARTICLE_API FontCache {
public:
    /// What a font was made for.
    struct Key {
        ModifierSet sModifiers;
        uint16_t nRangeIndex = 0;
        float fScale = 1;
        ItemSize sResolution{}; ///< Of a printer; the screen has only one.

        friend bool operator==(const Key&, const Key&) = default;
    };

    void Add(const Key& sKey, FontID nFontID) { asEntries.push_back({sKey, nFontID}); }

    /// INVALID_FONT_ID when there is none.
    [[nodiscard]] FontID Find(const Key& sKey) const;
    [[nodiscard]] std::optional<uint16_t> GetRangeIndex(FontID nFontID) const;

private:
    struct FontCacheEntry {
        Key sKey;
        FontID nFontID;
    };

    std::vector<FontCacheEntry> asEntries;
};
