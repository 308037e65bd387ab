#pragma once

#include "ArticleBase/Display/GraphicItem.h"

/// A line across the text. The layout gives it its size.
class HorizontalRule final : public GraphicItem {
public:
    explicit HorizontalRule(Viewport* _psViewport, ItemSize _sSize = {})
        : GraphicItem(_psViewport), sSize(_sSize) {}

    void Display(const _POINT& sAt) override;
    [[nodiscard]] ItemSize GetSize() const override { return sSize; }
    [[nodiscard]] ItemType GetType() const override { return ItemType::HORIZONTAL_RULE; }

    void SetSize(ItemSize sNewSize) { sSize = sNewSize; }

private:
    ItemSize sSize;
};
