#include "WindowClasses/CWnd.h"

#include "Platform/Assert.h"
#include "Platform/Guarded.h"
#include "WindowClasses/ExtensionModule.h"

#include <unordered_map>
#include <utility>

namespace {

std::unordered_map<HWND, CWnd*> sObjectsByWindow;

/// The object whose window is being created, until that window's first message.
CWnd* psObjectInCreation = nullptr;

WNDPROC ReplaceWindowProc(HWND hWindow, WNDPROC psProc) {
    return reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(hWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(psProc)));
}

} // namespace

CWnd::~CWnd() {
    if (!psDefaultProc)
        return;
    const HWND hWindow = hWnd;
    const bool bAlive = !bDestroying;
    Unbind();
    if (bAlive)
        ::DestroyWindow(hWindow);
}

CWnd* CWnd::FromHandle(HWND hWindow) {
    const auto sFound = sObjectsByWindow.find(hWindow);
    return sFound == sObjectsByWindow.end() ? nullptr : sFound->second;
}

const char* CWnd::RegisterWindowClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hBackground) {
    WNDCLASSA sClass{};
    sClass.style = nClassStyle;
    sClass.lpfnWndProc = RouteMessage;
    sClass.hCursor = hCursor;
    sClass.hbrBackground = hBackground;
    return ExtensionModule::RegisterWindowClass(sClass);
}

bool CWnd::Create(const char* pszClass, const char* pszText, DWORD nStyle, const CRect& sPlace,
                  HWND hParent, UINT nId) {
    ART_ASSERT(!hWnd);
    if (!pszClass)
        pszClass = RegisterWindowClass(CS_DBLCLKS, LoadCursor(nullptr, IDC_ARROW));
    if (!pszClass)
        return false;

    psObjectInCreation = this;
    const HWND hWindow = CreateWindowExA(
        0, pszClass, pszText, nStyle, sPlace.left, sPlace.top, sPlace.Width(), sPlace.Height(),
        hParent, reinterpret_cast<HMENU>(UINT_PTR{nId}), ExtensionModule::GetInstance(), nullptr);
    psObjectInCreation = nullptr;

    // A window that its object could not take over would be nobody's.
    if (hWindow && !hWnd && !Platform::Guarded([&] { Subclass(hWindow); }))
        ::DestroyWindow(hWindow);
    return hWnd != nullptr;
}

void CWnd::DestroyWindow() {
    if (hWnd && !bDestroying)
        ::DestroyWindow(hWnd);
}

HWND CWnd::GetParent() const {
    return hWnd ? ::GetParent(hWnd) : nullptr;
}

CRect CWnd::GetClientRect() const {
    CRect sClient;
    if (hWnd)
        ::GetClientRect(hWnd, &sClient);
    return sClient;
}

POINT CWnd::ClientToScreen(POINT sPoint) const {
    if (hWnd)
        ::ClientToScreen(hWnd, &sPoint);
    return sPoint;
}

POINT CWnd::ScreenToClient(POINT sPoint) const {
    if (hWnd)
        ::ScreenToClient(hWnd, &sPoint);
    return sPoint;
}

void CWnd::MoveWindow(const CRect& sPlace) const {
    if (hWnd)
        ::MoveWindow(hWnd, sPlace.left, sPlace.top, sPlace.Width(), sPlace.Height(), TRUE);
}

void CWnd::SetText(const char* pszText) const {
    if (hWnd)
        SetWindowTextA(hWnd, pszText);
}

void CWnd::SetFocus() const {
    if (hWnd)
        ::SetFocus(hWnd);
}

void CWnd::InvalidateRect(const RECT* psRect, bool bErase) const {
    if (hWnd)
        ::InvalidateRect(hWnd, psRect, bErase);
}

void CWnd::UpdateWindow() const {
    if (hWnd)
        ::UpdateWindow(hWnd);
}

LRESULT CWnd::Send(UINT nMessage, WPARAM nWParam, LPARAM nLParam) const {
    return hWnd ? SendMessageA(hWnd, nMessage, nWParam, nLParam) : 0;
}

void CWnd::Post(UINT nMessage, WPARAM nWParam, LPARAM nLParam) const {
    if (hWnd)
        PostMessageA(hWnd, nMessage, nWParam, nLParam);
}

void CWnd::SetTimer(UINT_PTR nId, UINT nMilliseconds) const {
    if (hWnd)
        ::SetTimer(hWnd, nId, nMilliseconds, nullptr);
}

void CWnd::KillTimer(UINT_PTR nId) const {
    if (hWnd)
        ::KillTimer(hWnd, nId);
}

int CWnd::MessageBoxA(const char* pszText, const char* pszCaption, UINT nType) const {
    return hWnd ? ::MessageBoxA(hWnd, pszText, pszCaption, nType) : 0;
}

int CWnd::MessageBoxW(const char* pszText, const char* pszCaption, UINT nType) const {
    return MessageBoxA(pszText, pszCaption, nType);
}

LRESULT CWnd::WindowProc(UINT nMessage, WPARAM nWParam, LPARAM nLParam) {
    return psDefaultProc ? CallWindowProcA(psDefaultProc, hWnd, nMessage, nWParam, nLParam) : 0;
}

// Bound first: a window whose messages came here before its object was known would be nobody's.
void CWnd::Subclass(HWND hWindow) {
    Bind(hWindow, nullptr);
    psDefaultProc = ReplaceWindowProc(hWindow, RouteMessage);
}

LRESULT CWnd::RouteMessage(HWND hWindow, UINT nMessage, WPARAM nWParam, LPARAM nLParam) {
    CWnd* psObject = FromHandle(hWindow);
    if (!psObject && psObjectInCreation) {
        // Without memory the next message tries again, and WM_NCCREATE refuses the window: one of
        // this class must not live on without its object.
        if (!Platform::Guarded([&] { psObjectInCreation->Bind(hWindow, DefWindowProcA); }))
            return FALSE;
        psObject = std::exchange(psObjectInCreation, nullptr);
    }
    if (!psObject)
        return DefWindowProcA(hWindow, nMessage, nWParam, nLParam);

    if (nMessage == WM_NCDESTROY) {
        const WNDPROC psProc = psObject->psDefaultProc;
        psObject->Unbind();
        return CallWindowProcA(psProc, hWindow, nMessage, nWParam, nLParam);
    }
    if (nMessage == WM_DESTROY)
        psObject->bDestroying = true;
    return RouteGuarded(*psObject, hWindow, nMessage, nWParam, nLParam);
}

// No exception may pass through Windows. A message that fails ends as the system expects a refusal
// to end: a window is not created, and a paint draws nothing rather than being asked for again.
LRESULT CWnd::RouteGuarded(CWnd& sObject, HWND hWindow, UINT nMessage, WPARAM nWParam,
                           LPARAM nLParam) {
    LRESULT nResult = 0;
    if (Platform::Guarded([&] { nResult = sObject.WindowProc(nMessage, nWParam, nLParam); }))
        return nResult;
    if (CWnd* psObject = FromHandle(hWindow))
        Platform::Guarded([&] { psObject->OnMessageFailed(); });
    if (nMessage == WM_PAINT)
        ValidateRect(hWindow, nullptr);
    return nMessage == WM_CREATE ? -1 : 0;
}

// The map first: without memory the object stays without a window.
void CWnd::Bind(HWND hWindow, WNDPROC psProc) {
    sObjectsByWindow[hWindow] = this;
    hWnd = hWindow;
    psDefaultProc = psProc;
}

void CWnd::Unbind() {
    ReplaceWindowProc(hWnd, psDefaultProc);
    sObjectsByWindow.erase(hWnd);
    hWnd = nullptr;
    psDefaultProc = nullptr;
    bDestroying = false;
}
