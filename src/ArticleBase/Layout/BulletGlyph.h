#pragma once

#include "ArticleBase/Display/ItemCodes.h"
#include "ArticleBase/Style/FontID.h"
#include "ArticleBase/Style/ModifierSet.h"

class AvStyle;
class Viewport;

/// What draws the marker of an unordered list: a byte in a font.
struct BulletGlyph {
    FontID nFontID;
    char cByte; ///< 0 when the style's type face lacks the character.

    /// A circle for that type, and a disc for all others.
    [[nodiscard]] static BulletGlyph Find(ArtGlobal::BulletType eType, Viewport& sViewport,
                                          AvStyle& sStyle, ModifierSet sModifiers);
};
