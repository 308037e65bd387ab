#include "WindowClasses/CScrollBar.h"

#include <tuple>

bool CScrollBar::Create(DWORD nStyle, const CRect& sPlace, HWND hParent, UINT nId) {
    return CWnd::Create("SCROLLBAR", "", nStyle, sPlace, hParent, nId);
}

void CScrollBar::SetScrollRange(int nMin, int nMax) const {
    SCROLLINFO sInfo = GetScrollInfo();
    sInfo.nMin = nMin;
    sInfo.nMax = nMax;
    SetScrollInfo(sInfo);
}

void CScrollBar::SetScrollPage(UINT nPage) const {
    SCROLLINFO sInfo = GetScrollInfo();
    sInfo.nPage = nPage;
    SetScrollInfo(sInfo);
}

void CScrollBar::SetScrollPos(int nPos) const {
    SCROLLINFO sInfo = GetScrollInfo();
    sInfo.nPos = nPos;
    SetScrollInfo(sInfo);
}

SCROLLINFO CScrollBar::GetScrollInfo() const {
    SCROLLINFO sInfo{};
    sInfo.cbSize = sizeof sInfo;
    sInfo.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    if (GetSafeHwnd())
        ::GetScrollInfo(GetSafeHwnd(), SB_CTL, &sInfo);
    return sInfo;
}

/// Drawing the bar can take longer than laying out a section. It is left to the next paint, so that
/// a new range, page and position are drawn once, together.
void CScrollBar::SetScrollInfo(const SCROLLINFO& sInfo) const {
    const auto GetValues = [](const SCROLLINFO& s) {
        return std::tie(s.nMin, s.nMax, s.nPage, s.nPos);
    };
    if (!GetSafeHwnd() || GetValues(sInfo) == GetValues(GetScrollInfo()))
        return;
    ::SetScrollInfo(GetSafeHwnd(), SB_CTL, &sInfo, FALSE);
    ::InvalidateRect(GetSafeHwnd(), nullptr, FALSE);
}
