#include "WindowClasses/CDC.h"

#include "WindowClasses/CWnd.h"

#include <utility>

CDC::~CDC() {
    if (hDC)
        DeleteDC(hDC);
}

HDC CDC::Detach() {
    return std::exchange(hDC, nullptr);
}

CClientDC::CClientDC(const CWnd& _sWindow)
    : CDC(_sWindow.GetSafeHwnd() ? GetDC(_sWindow) : nullptr), hWindow(_sWindow) {}

CClientDC::~CClientDC() {
    if (GetSafeHdc())
        ReleaseDC(hWindow, Detach());
}

CWindowDC::CWindowDC(HWND _hWindow) : CDC(GetWindowDC(_hWindow)), hWindow(_hWindow) {}

CWindowDC::~CWindowDC() {
    if (GetSafeHdc())
        ReleaseDC(hWindow, Detach());
}

CPaintDC::CPaintDC(const CWnd& _sWindow) : CPaintDC(_sWindow, {}) {}

CPaintDC::CPaintDC(HWND _hWindow, PAINTSTRUCT&& _sPaint)
    : CDC(BeginPaint(_hWindow, &_sPaint)), hWindow(_hWindow), sPaint(_sPaint) {}

CPaintDC::~CPaintDC() {
    if (Detach())
        EndPaint(hWindow, &sPaint);
}
