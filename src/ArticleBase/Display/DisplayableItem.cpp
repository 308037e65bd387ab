/*
 * Default area, hit test and word check for items.
 */
#include "ArticleBase/Display/DisplayableItem.h"

// Bounds are inclusive: at X 10 a full width of 5 fills 10 to 14, so this gives 9 to 15.
RECTANGLE DisplayableItem::GetRectAt(const _POINT& sAt) const {
    return {SaturatingSubtract(sAt.X, 1), sAt.Y, SaturatingAdd(sAt.X, GetFullWidth()),
            SaturatingAdd(sAt.Y, int64_t{GetHeight()} - 1)};
}

DisplayableItem* DisplayableItem::FindItemAt(const _POINT& sPoint) {
    return RECTANGLE({}, GetSize()).Contains(sPoint) ? this : nullptr;
}

bool DisplayableItem::IsWordType() const {
    const ItemType eType = GetType();
    return eType == ItemType::WORD || eType == ItemType::COMPLEX_WORD;
}
