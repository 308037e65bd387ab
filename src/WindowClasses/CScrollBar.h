#pragma once

#include "WindowClasses/CWnd.h"

/// A scroll-bar control. A change shows at its next paint.
class CScrollBar : public CWnd {
public:
    bool Create(DWORD nStyle, const CRect& sPlace, HWND hParent, UINT nId);

    void SetScrollRange(int nMin, int nMax) const;
    void SetScrollPage(UINT nPage) const;
    void SetScrollPos(int nPos) const;

private:
    [[nodiscard]] SCROLLINFO GetScrollInfo() const;
    void SetScrollInfo(const SCROLLINFO& sInfo) const;
};
