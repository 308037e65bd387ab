/*
 * Passes a repaint request for the item's whole area to its container.
 */
#include "ArticleBase/Display/GraphicItem.h"

#include "ArticleBase/Display/ItemHolder.h"

void GraphicItem::RequestRepaint() {
    if (psContainer)
        psContainer->InvalidateItem(*this, RECTANGLE({}, GetSize()));
}
