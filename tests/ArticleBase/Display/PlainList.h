#pragma once

#include "ArticleBase/Display/ItemContainer.h"
#include "support/Box.h"

/// A display list that is as large as its content.
class PlainList : public ItemContainer {
public:
    explicit PlainList(bool _bOwnsItems = true) : ItemContainer(_bOwnsItems) {}

    template <class Item>
    Item& Add(ArtPtr<Item> psItem, _POINT sAt) {
        Item& sItem = *psItem;
        AddItem(std::move(psItem), sAt);
        return sItem;
    }
    Box& AddBox(_POINT sAt, ItemSize sSize) { return Add(ArtNew<Box>(sSize), sAt); }

    void Display(const _POINT& sAt) override { DisplayClipped(sAt, RECTANGLE({}, GetSize())); }
    [[nodiscard]] ItemSize GetSize() const override {
        return {GetContentWidth(), GetContentHeight()};
    }
};

/// Stands above a list, and keeps the repaint requests that reach it.
struct RepaintRequests final : ItemHolder {
    void InvalidateItem(DisplayableItem& /*sItem*/, const RECTANGLE& sRect) override {
        asRects.push_back(sRect);
    }

    std::vector<RECTANGLE> asRects;
};
