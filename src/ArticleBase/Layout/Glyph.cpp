/*
 * Turns a character code into a font and a byte: Find asks the viewport for the font and the type
 * face for the byte, and FindBullet reaches Find by way of the name of the bullet's character.
 */
#include "ArticleBase/Layout/Glyph.h"

#include "ArticleBase/Display/Viewport.h"
#include "ArticleBase/Markup/ListTags.h"
#include "ArticleBase/Style/AvStyle.h"
#include "ArticleBase/Style/NamedCharTable.h"

Glyph Glyph::Find(uint16_t nCharacter, Viewport& sViewport, AvStyle& sStyle,
                  ModifierSet sModifiers) {
    return {sViewport.GetFont(sStyle, sModifiers, nCharacter),
            static_cast<char>(sStyle.GetTypeFace().OffsetInRange(nCharacter).value_or(0))};
}

Glyph Glyph::FindBullet(ArtGlobal::BulletType eType, Viewport& sViewport, AvStyle& sStyle,
                        ModifierSet sModifiers) {
    const NamedCharTable& sTable = NamedCharTable::GetInstance();
    return Find(sTable.MapNamedCharacter(sTable.NameToCode(GetBulletCharName(eType))), sViewport,
                sStyle, sModifiers);
}
