/*
 * Ties an item to its rectangle in a list and translates between the list's coordinates and those
 * used for drawing. Ownership stays with the object that was constructed with it, and ends when
 * another item is assigned.
 */
#include "ArticleBase/Display/ItemAndPosition.h"

ItemAndPosition::ItemAndPosition(DisplayableItem& _sItem, _POINT& _sAt, bool _bOwnsItem)
    : psItem(&_sItem), sRect(_sAt, _sItem.GetSize()), psOwnedItem(_bOwnsItem ? &_sItem : nullptr) {}

// Goes through the const copy constructor, so a copy of a non-const object doesn't own the item
// either.
ItemAndPosition::ItemAndPosition(ItemAndPosition& _sOther)
    : ItemAndPosition(std::as_const(_sOther)) {}

ItemAndPosition& ItemAndPosition::operator=(const ItemAndPosition& sOther) {
    if (this == &sOther)
        return *this;
    // Assigning an entry for the same item updates the rectangle and keeps the ownership; for
    // another item, the owned one is released first.
    if (psItem != sOther.psItem)
        psOwnedItem.reset();
    psItem = sOther.psItem;
    sRect = sOther.sRect;
    return *this;
}

ItemAndPosition::~ItemAndPosition() = default;

DisplayableItem& ItemAndPosition::GetItem() const {
    return *psItem;
}

_POINT ItemAndPosition::GetDisplayPoint() const {
    return {sRect.left, sRect.top};
}

RECTANGLE ItemAndPosition::GetDisplayRect() const {
    return sRect;
}

void ItemAndPosition::SetDisplayRect(RECTANGLE& sNewRect) {
    sRect = sNewRect;
}

void ItemAndPosition::DisplayRelativeTo(_POINT sOrigin) const {
    psItem->Display(GetDisplayPoint() - sOrigin);
}

void ItemAndPosition::DisplayOffsetFrom(_POINT sOffset) const {
    psItem->Display(GetDisplayPoint() + sOffset);
}

void ItemAndPosition::DisplayOffsetFrom(_POINT sOffset, RECTANGLE& sClip) const {
    // For an item at (10, 20), a clip that starts at (15, 20) becomes one that starts at (5, 0).
    sClip = sClip.MovedBy(-GetDisplayPoint());
    psItem->DisplayClipped(GetDisplayPoint() + sOffset, sClip);
}
