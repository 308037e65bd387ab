#pragma once

#include "ArticleBase/Display/FormatItems.h"
#include "ArticleBase/Display/StringItem.h"
#include "ArticleBase/Foundation/ArtAlloc.h"

#include <cstdint>

class LayoutText;

/// The list that was opened last. There is no stack: after an inner list has ended, the items of
/// the outer one go on with the inner one's kind, step and counter.
class ListState {
public:
    struct Marker {
        ArtPtr<Bullet> psBullet;
        int64_t nOffset; ///< How far left of the item's text it hangs.
    };

    /// Both answer by how much the start or the end of the list moves the left margin.
    [[nodiscard]] int64_t Apply(const UnorderedListFormat& sFormat, LayoutText& sText);
    [[nodiscard]] int64_t Apply(const OrderedListFormat& sFormat, LayoutText& sText);

    [[nodiscard]] Marker MakeMarker(const ListItemFormat& sFormat, LayoutText& sText);

private:
    int64_t nStep = 0;
    int64_t nCounter = 0;
    ArtGlobal::BulletType eBulletType = ArtGlobal::LIST_DISC;
    bool bOrdered = false;
};
