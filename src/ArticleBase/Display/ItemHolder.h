#pragma once

#include "ArticleBase/Foundation/Geometry.h"

class DisplayableItem;

/// What shows an item, and so can have it painted again: a display list or a line.
class ItemHolder {
public:
    /// Passes a request to repaint sRect, in sItem's own coordinates, up to the outermost holder.
    virtual void InvalidateItem(DisplayableItem& sItem, const RECTANGLE& sRect) = 0;

protected:
    ~ItemHolder() = default;
};
