#include "ArticleBase/Layout/BulletGlyph.h"

#include "ArticleBase/Display/Viewport.h"
#include "ArticleBase/Style/AvStyle.h"
#include "ArticleBase/Style/NamedCharTable.h"

BulletGlyph BulletGlyph::Find(ArtGlobal::BulletType eType, Viewport& sViewport, AvStyle& sStyle,
                              ModifierSet sModifiers) {
    const NamedCharTable& sTable = NamedCharTable::GetInstance();
    const uint16_t nCharacter = sTable.MapNamedCharacter(
        sTable.NameToCode(eType == ArtGlobal::LIST_CIRCLE ? "BulletCircle" : "BulletDisc"));
    return {sViewport.GetFont(sStyle, sModifiers, nCharacter),
            static_cast<char>(sStyle.GetTypeFace().OffsetInRange(nCharacter).value_or(0))};
}
