#pragma once

#include "ArticleBase/Display/StringItem.h"
#include "ArticleBase/Foundation/ArtAlloc.h"
#include "ArticleBase/Foundation/Buffer.h"

#include <optional>
#include <string_view>

class ConverterBase;
class Viewport;

/// Makes the text that the layout adds to a cell: the blank of a paragraph break, and list markers.
///
/// Markers come from the converter if it can make them. A table cell's cannot, as its section's
/// text has gone on since and stored highlights count every character of it; so those markers, like
/// the blank and the markers that are made apart from the text, lie in a buffer of the layout's
/// own.
class LayoutText {
public:
    LayoutText(ConverterBase& _sConverter, Viewport& _sViewport)
        : sConverter(_sConverter), sViewport(_sViewport) {}

    [[nodiscard]] ArtPtr<_Word> MakeBlankSpace();
    [[nodiscard]] ArtPtr<Bullet> MakeBullet(ArtGlobal::BulletType eType);
    [[nodiscard]] ArtPtr<Bullet> MakeTextBullet(std::string_view sText);
    /// The same markers, in the converter's look, with characters that the text does not hold.
    [[nodiscard]] ArtPtr<Bullet> MakeBulletApart(ArtGlobal::BulletType eType);
    [[nodiscard]] ArtPtr<Bullet> MakeTextBulletApart(std::string_view sText);

private:
    [[nodiscard]] CharRange Append(std::string_view sText);

    ConverterBase& sConverter;
    Viewport& sViewport;
    std::optional<Buffer> sBuffer;
};
