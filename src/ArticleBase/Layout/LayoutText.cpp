/*
 * Builds words and bullets whose characters lie in a buffer of their own, unless the converter
 * supplies the bullet. The buffer comes into being with the first text, and each later text goes
 * behind the earlier ones. An item refers to its characters by range, so it depends on this
 * buffer.
 */
#include "ArticleBase/Layout/LayoutText.h"

#include "ArticleBase/Layout/ConverterBase.h"
#include "ArticleBase/Layout/Glyph.h"
#include "ArticleBase/Layout/NormalStyle.h"

namespace {

constexpr uint32_t FIRST_CAPACITY = 16;

} // namespace

ArtPtr<_Word> LayoutText::MakeBlankSpace() {
    return ArtNew<_Word>(Append(" "), sConverter.GetBlankDisplayInfo(&sViewport), &sViewport);
}

ArtPtr<Bullet> LayoutText::MakeBullet(ArtGlobal::BulletType eType) {
    if (auto psBullet = sConverter.MakeBullet(eType))
        return psBullet;
    return MakeBulletApart(eType);
}

ArtPtr<Bullet> LayoutText::MakeTextBullet(std::string_view sText) {
    if (auto psBullet = sConverter.MakeTextBullet(sText))
        return psBullet;
    return MakeTextBulletApart(sText);
}

ArtPtr<Bullet> LayoutText::MakeBulletApart(ArtGlobal::BulletType eType) {
    // The converter's look comes first, then a glyph found through the normal style. Without that
    // style the marker becomes a plain asterisk.
    if (const auto sLook = sConverter.GetBulletLook(eType))
        return ArtNew<Bullet>(Append({&sLook->cBullet, 1}), sLook->sInfo, &sViewport);
    AvStyle* psStyle = FindNormalStyle(sViewport);
    if (!psStyle)
        return MakeTextBulletApart("*");
    const Glyph sGlyph = Glyph::FindBullet(eType, sViewport, *psStyle, {});
    return ArtNew<Bullet>(Append({&sGlyph.cByte, 1}), DisplayInfo(sGlyph.nFontID, {}), &sViewport);
}

ArtPtr<Bullet> LayoutText::MakeTextBulletApart(std::string_view sText) {
    const auto sLook = sConverter.GetTextBulletLook();
    return ArtNew<Bullet>(Append(sText),
                          sLook ? sLook->sInfo : sConverter.GetBlankDisplayInfo(&sViewport),
                          &sViewport);
}

CharRange LayoutText::Append(std::string_view sText) {
    if (!sBuffer)
        sBuffer.emplace(FIRST_CAPACITY).GetData().MarkAsPlaceholder();
    // Read before the text is added, so that the range covers the new characters alone: after " "
    // and "1." the next one starts at 3.
    const uint32_t nStart = sBuffer->GetNumberOfCharsLoaded();
    sBuffer->GetData().Append(sText);
    return {*sBuffer, nStart, static_cast<uint32_t>(sText.size())};
}
