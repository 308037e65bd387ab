#pragma once

#include "ArticleBase/Display/ItemCodes.h"
#include "ArticleBase/Style/FontID.h"
#include "ArticleBase/Style/ModifierSet.h"

class AvStyle;
class Viewport;

/// What draws a character of the database: a byte in the font whose range holds it.
struct Glyph {
    FontID nFontID;
    char cByte; ///< 0 when the style's type face lacks the character.

    [[nodiscard]] static Glyph Find(uint16_t nCharacter, Viewport& sViewport, AvStyle& sStyle,
                                    ModifierSet sModifiers);
    /// The marker of an unordered list.
    [[nodiscard]] static Glyph FindBullet(ArtGlobal::BulletType eType, Viewport& sViewport,
                                          AvStyle& sStyle, ModifierSet sModifiers);
};
