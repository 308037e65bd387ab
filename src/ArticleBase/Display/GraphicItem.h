#pragma once

#include "ArticleBase/Display/DisplayableItem.h"

class Viewport;

/// A display item that is not text: a rule or a picture.
class GraphicItem : public DisplayableItem {
public:
    [[nodiscard]] ItemCategory GetCategory() const final { return ItemCategory::GRAPHIC; }
    void SetContainer(ItemHolder* psHolder) final { psContainer = psHolder; }

protected:
    explicit GraphicItem(Viewport* _psViewport) : psViewport(_psViewport) {}

    [[nodiscard]] Viewport* GetViewport() const { return psViewport; }
    /// Asks the container, if there is one, to have the item painted again.
    void RequestRepaint();

private:
    Viewport* psViewport;
    ItemHolder* psContainer = nullptr;
};
