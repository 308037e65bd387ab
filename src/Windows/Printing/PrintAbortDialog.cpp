#include "Windows/Printing/PrintAbortDialog.h"

#include "HostLibs/Strings/StringTable.h"
#include "Platform/Guarded.h"
#include "Windows/Printing/PrintAbortDialogIds.h"

#include <optional>
#include <utility>

PrintAbortDialog::PrintAbortDialog(HDC _hPrinter, const CWnd& _sArticleWindow)
    : psOuter(std::exchange(psCurrent, this)), sArticleWindow(_sArticleWindow) {
    SetAbortProc(_hPrinter, AbortProc);
    if (!Create("PRINT_DIALOG", sArticleWindow))
        return;

    SetText(getString(StringId::PRINT_PROGRESS_CAPTION).c_str());
    replaceChildWindowStrings(StringGroup::ARTICLE, *this);
    CenterOverOwner();
    ShowWindow(GetSafeHwnd(), SW_SHOW);
    if (const HWND hOwner = GetParent(); IsWindowEnabled(hOwner)) {
        hDisabledOwner = hOwner;
        EnableWindow(hOwner, FALSE);
    }
}

PrintAbortDialog::~PrintAbortDialog() {
    psCurrent = psOuter;
    // Were the owner still disabled when the dialog goes, another program would be activated.
    if (hDisabledOwner)
        EnableWindow(hDisabledOwner, TRUE);
}

void PrintAbortDialog::SetStatusText(const std::string& sText) const {
    const CWnd sStatus(GetDlgItem(IDC_PRINT_STATUS));
    sStatus.SetText(sText.c_str());
    sStatus.UpdateWindow();
}

bool PrintAbortDialog::MayGoOn() const {
    // A request to quit passes every filter, and belongs to the host's own loop.
    std::optional<int> nExitCode;
    MSG sMessage;
    while (GetSafeHwnd() && PeekMessageA(&sMessage, GetSafeHwnd(), 0, 0, PM_REMOVE)) {
        if (sMessage.message == WM_QUIT)
            nExitCode = static_cast<int>(sMessage.wParam);
        TranslateMessage(&sMessage);
        DispatchMessageA(&sMessage);
    }
    if (nExitCode)
        PostQuitMessage(*nExitCode);
    return !bAborted && sArticleWindow.GetSafeHwnd();
}

BOOL CALLBACK PrintAbortDialog::AbortProc(HDC /*hPrinter*/, int /*nError*/) {
    // Without memory the job ends.
    return Platform::Guarded(FALSE, [] { return BOOL{!psCurrent || psCurrent->MayGoOn()}; });
}

LRESULT PrintAbortDialog::WindowProc(UINT nMessage, WPARAM nWParam, LPARAM nLParam) {
    const LRESULT nResult = CDialog::WindowProc(nMessage, nWParam, nLParam);
    // Dragging the dialog would run a message loop that serves every window.
    return nMessage == WM_NCHITTEST && nResult == HTCAPTION ? HTNOWHERE : nResult;
}
