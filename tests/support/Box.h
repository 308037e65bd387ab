/*
 * Serves as content whose size and wish for clipping are fixed at construction; each draw
 * overwrites the record of the one before.
 */
#pragma once

#include "ArticleBase/Display/DisplayableItem.h"

#include <optional>

/// An item of a given size that remembers how it was last drawn.
class Box : public DisplayableItem {
public:
    explicit Box(ItemSize _sSize, bool _bNeedsClip = false)
        : sSize(_sSize), bNeedsClip(_bNeedsClip) {}

    void Display(const _POINT& sAt) override { sDrawnAt = sAt; }
    [[nodiscard]] bool NeedsClipRect() const override { return bNeedsClip; }
    void DisplayClipped(const _POINT& sAt, const RECTANGLE& sClip) override {
        sDrawnAt = sAt;
        sDrawnClip = sClip;
    }
    [[nodiscard]] ItemSize GetSize() const override { return sSize; }

    // Empty until the first draw. Display leaves sDrawnClip alone, so a clip found there may stem
    // from an earlier DisplayClipped.
    std::optional<_POINT> sDrawnAt;
    std::optional<RECTANGLE> sDrawnClip;

private:
    ItemSize sSize;
    bool bNeedsClip;
};
