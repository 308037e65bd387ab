#pragma once

#include "ArticleBase/Display/Viewport.h"
#include "ArticleBase/Foundation/ZColor.h"

#include <array>
#include <vector>

class Reference;
class StyleSheet;
class TextItem;

/// The colours that a viewport draws with, and the rules that choose among them.
class ViewportColors {
public:
    struct TextColors {
        ZColor sText;
        ZColor sBackground;
    };

    /// Those of a sheet without colour options, for a view that has no sheet: its background is
    /// still painted, in white.
    ViewportColors() : ViewportColors(nullptr) {}
    /// Reads the sheet's colour options.
    explicit ViewportColors(const StyleSheet& _sSheet) : ViewportColors(&_sSheet) {}

    /// Follows the item's selection, highlight, search hit and link.
    [[nodiscard]] TextColors GetTextColors(const TextItem& sItem) const;
    /// A link type that has no colour of its own gets the first.
    [[nodiscard]] ZColor GetHotTextColor(const Reference& sLink) const;
    [[nodiscard]] ZColor GetBackgroundShade(Viewport::Shade eShade) const;

    ZColor sNormalText;
    ZColor sLine;
    ZColor sSearchHit;
    ZColor sBackground;

private:
    explicit ViewportColors(const StyleSheet* psSheet);

    [[nodiscard]] ZColor GetUserHiliteColor(uint32_t nHilite) const;

    std::array<ZColor, 4> asUserHilites;
    std::vector<ZColor> asHotText{ZColor()}; ///< Never empty.
};
