#pragma once

#include "WindowClasses/CScrollBar.h"

#include <cstdint>

class ZArticleHolderWindow;

/// One of the holder's two scroll bars. It takes the article's range, page and position whether or
/// not its control is shown, and maps them onto the 16 bits that a scroll message can carry.
class ArticleScrollBar : public CScrollBar {
public:
    ArticleScrollBar(ZArticleHolderWindow& _sHolder, bool _bHorizontal)
        : sHolder(_sHolder), bHorizontal(_bHorizontal) {}

    /// Creates the control without a size; the holder gives it its place.
    void CreateBar();
    /// Destroys the control and forgets the values.
    void Reset();

    [[nodiscard]] bool IsShown() const { return GetSafeHwnd() != nullptr; }
    /// What the bar takes from the article's width or height: nothing while it is not shown.
    [[nodiscard]] int GetThickness() const;

    [[nodiscard]] int32_t GetRange() const { return lMax; }
    void SetRange(int32_t lMaximum);
    void SetPage(int32_t lNewPage);
    /// A position outside the range leaves the thumb where it is.
    void SetPos(int32_t lNewPos);

protected:
    LRESULT WindowProc(UINT nMessage, WPARAM nWParam, LPARAM nLParam) override;

private:
    /// The article's pixels to one step of the control.
    [[nodiscard]] int32_t GetScale() const;
    void OnScroll(WORD nCode, WORD nStep);

    ZArticleHolderWindow& sHolder;
    bool bHorizontal;
    int32_t lMax = 0;
    int32_t lPage = 0;
    int32_t lPos = 0;
};
