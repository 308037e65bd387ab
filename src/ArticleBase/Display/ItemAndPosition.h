#pragma once

#include "ArticleBase/Display/DisplayableItem.h"
#include "ArticleBase/Foundation/Geometry.h"
#include "Platform/Export.h"

/// An item and the rectangle that it takes in a display list. A copy never owns the item.
class ARTICLE_API ItemAndPosition {
public:
    /// An item that is given to own must come from the engine's allocator.
    ItemAndPosition(DisplayableItem& _sItem, _POINT& _sAt, bool _bOwnsItem);
    ItemAndPosition(DisplayableItem& _sItem, const RECTANGLE& _sRect)
        : psItem(&_sItem), sRect(_sRect) {}
    ItemAndPosition(ItemAndPosition& _sOther);
    ItemAndPosition(const ItemAndPosition& _sOther)
        : psItem(_sOther.psItem), sRect(_sOther.sRect) {}
    ItemAndPosition& operator=(const ItemAndPosition& sOther);
    ~ItemAndPosition();

    [[nodiscard]] DisplayableItem& GetItem() const;
    [[nodiscard]] _POINT GetDisplayPoint() const;
    [[nodiscard]] RECTANGLE GetDisplayRect() const;
    void SetDisplayRect(RECTANGLE& sNewRect);

    /// Draws the item at its position less sOrigin.
    void DisplayRelativeTo(_POINT sOrigin) const;
    /// Draws the item at its position plus sOffset.
    void DisplayOffsetFrom(_POINT sOffset) const;
    /// Draws only what meets sClip, which comes in the list's coordinates and is left in the item's
    /// own.
    void DisplayOffsetFrom(_POINT sOffset, RECTANGLE& sClip) const;

private:
    DisplayableItem* psItem;
    RECTANGLE sRect;
    ArtPtr<DisplayableItem> psOwnedItem;
};
