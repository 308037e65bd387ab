#pragma once

#include "WindowClasses/CWnd.h"

/// A scroll-bar control. Every change redraws it.
class CScrollBar : public CWnd {
public:
    bool Create(DWORD nStyle, const CRect& sPlace, HWND hParent, UINT nId);

    void SetScrollRange(int nMin, int nMax) const;
    void SetScrollPage(UINT nPage) const;
    void SetScrollPos(int nPos) const;

private:
    void SetScrollInfo(SCROLLINFO sInfo) const;
};
