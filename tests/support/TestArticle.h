#pragma once

#include "ArticleBase/Document/HTMLArticle.h"
#include "support/TestViewport.h"

/// An article in a window that is only pretended: a TestViewport and two scroll bars, which come
/// and go at once and take no room. Install a TestStyleSheet in a TestProfile first.
class TestArticle : public HTMLArticle {
public:
    struct Bar {
        bool bShown = false;
        int32_t lRange = 0;
        int32_t lPage = 0;
        int32_t lPos = 0;
    };

    using HTMLArticle::HTMLArticle;

    /// Gives the article its surface, and then the surface its size, as a new window does.
    void Attach(ItemSize sSize = {640, 480});
    /// Only after Attach.
    [[nodiscard]] TestViewport& GetSurface() const { return *psSurface; }
    void Resize(ItemSize sSize);

    /// Paints the whole view, and answers what that asked of the surface.
    ViewportRecord PaintView();
    /// The same for all that is loaded, in document coordinates.
    ViewportRecord DrawWholeArticle();
    /// One idle step, after a pause that lets it work.
    bool Idle();
    /// Runs idle steps until the article is loaded. They load nothing in low-memory mode.
    void IdleUntilLoaded();

    Bar sVerticalBar;
    Bar sHorizontalBar;

    bool SetScrollPos(int32_t lPos, bool bHorizontal) override;
    void SetScrollRange(int32_t lRange, bool bHorizontal) override;
    int32_t GetScrollRange(bool bHorizontal) override { return GetBar(bHorizontal).lRange; }
    void SetScrollPage(int32_t lPage, bool bHorizontal) override;
    void ShowScrollBar(bool bHorizontal) override { GetBar(bHorizontal).bShown = true; }
    void HideScrollBar(bool bHorizontal) override { GetBar(bHorizontal) = {}; }
    bool IsScrollBarShown(bool bHorizontal) override { return GetBar(bHorizontal).bShown; }
    bool UsesScrollPage() override { return !IsLowMemMode(); }

private:
    Bar& GetBar(bool bHorizontal) { return bHorizontal ? sHorizontalBar : sVerticalBar; }

    TestViewport* psSurface = nullptr;
};
