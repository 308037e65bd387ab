#include "WindowClasses/CDialog.h"

#include "Platform/Guarded.h"
#include "WindowClasses/ExtensionModule.h"

#include <algorithm>

namespace {

/// Asks for the focus to go to the first control, and leaves the rest to CDialog::WindowProc.
INT_PTR CALLBACK DialogProc(HWND, UINT nMessage, WPARAM, LPARAM) {
    return nMessage == WM_INITDIALOG;
}

bool PassKeyToDialog(MSG& sMessage) {
    if (sMessage.message < WM_KEYFIRST || sMessage.message > WM_KEYLAST)
        return false;
    const HWND hRoot = GetAncestor(sMessage.hwnd, GA_ROOT);
    return dynamic_cast<CDialog*>(CWnd::FromHandle(hRoot)) && IsDialogMessageA(hRoot, &sMessage);
}

/// The message loop is the host's, so a dialog's keys are taken as they leave the queue.
LRESULT CALLBACK OnMessageRetrieved(int nCode, WPARAM nRemoval, LPARAM nMessageAddress) {
    MSG& sMessage = *reinterpret_cast<MSG*>(nMessageAddress);
    if (nCode == HC_ACTION && (nRemoval & PM_REMOVE) && PassKeyToDialog(sMessage))
        sMessage.message = WM_NULL;
    return CallNextHookEx(nullptr, nCode, nRemoval, nMessageAddress);
}

} // namespace

CDialog::~CDialog() {
    if (hKeyboardHook)
        UnhookWindowsHookEx(hKeyboardHook);
}

bool CDialog::Create(const char* pszTemplate, HWND hParent) {
    const HWND hDialog =
        CreateDialogParamA(ExtensionModule::GetInstance(), pszTemplate, hParent, DialogProc, 0);
    if (!hDialog)
        return false;
    // A dialog that its object could not take over would be one that nothing closes.
    if (!Platform::Guarded([&] { Subclass(hDialog); })) {
        ::DestroyWindow(hDialog);
        return false;
    }
    if (!hKeyboardHook)
        hKeyboardHook =
            SetWindowsHookExA(WH_GETMESSAGE, OnMessageRetrieved, nullptr, GetCurrentThreadId());
    return true;
}

HWND CDialog::GetDlgItem(int nId) const {
    return ::GetDlgItem(GetSafeHwnd(), nId);
}

void CDialog::CenterOverOwner() const {
    const CWnd sOwner(GetParent());
    if (!sOwner.GetSafeHwnd())
        return;
    const CRect sOuter = sOwner.GetClientRect();
    const CRect sInner = GetClientRect();
    const POINT sCorner =
        sOwner.ClientToScreen({std::max(0, sOuter.Width() / 2 - sInner.Width() / 2),
                               std::max(0, sOuter.Height() / 2 - sInner.Height() / 2)});
    SetWindowPos(GetSafeHwnd(), nullptr, sCorner.x, sCorner.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

LRESULT CDialog::WindowProc(UINT nMessage, WPARAM nWParam, LPARAM nLParam) {
    if (nMessage != WM_COMMAND || LOWORD(nWParam) != IDCANCEL)
        return CWnd::WindowProc(nMessage, nWParam, nLParam);
    OnCancel();
    return 0;
}

void CDialog::OnCancel() {
    DestroyWindow();
}
