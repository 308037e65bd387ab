#include "WindowClasses/CScrollBar.h"

bool CScrollBar::Create(DWORD nStyle, const CRect& sPlace, HWND hParent, UINT nId) {
    return CWnd::Create("SCROLLBAR", "", nStyle, sPlace, hParent, nId);
}

void CScrollBar::SetScrollRange(int nMin, int nMax) const {
    SCROLLINFO sInfo{};
    sInfo.fMask = SIF_RANGE;
    sInfo.nMin = nMin;
    sInfo.nMax = nMax;
    SetScrollInfo(sInfo);
}

void CScrollBar::SetScrollPage(UINT nPage) const {
    SCROLLINFO sInfo{};
    sInfo.fMask = SIF_PAGE;
    sInfo.nPage = nPage;
    SetScrollInfo(sInfo);
}

void CScrollBar::SetScrollPos(int nPos) const {
    SCROLLINFO sInfo{};
    sInfo.fMask = SIF_POS;
    sInfo.nPos = nPos;
    SetScrollInfo(sInfo);
}

void CScrollBar::SetScrollInfo(SCROLLINFO sInfo) const {
    sInfo.cbSize = sizeof sInfo;
    if (GetSafeHwnd())
        ::SetScrollInfo(GetSafeHwnd(), SB_CTL, &sInfo, TRUE);
}
