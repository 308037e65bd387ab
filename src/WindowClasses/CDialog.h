#pragma once

#include "WindowClasses/CWnd.h"

/// A modeless dialog from a template in the DLL. Tab, Enter and Escape work in it under any message
/// loop: the host need not call IsDialogMessage.
class CDialog : public CWnd {
public:
    ~CDialog() override;

    /// The dialog's owner is the top-level window at or above hParent.
    bool Create(const char* pszTemplate, HWND hParent);

    [[nodiscard]] HWND GetDlgItem(int nId) const;

    /// Centres the dialog on its owner's client area, but never above or left of it.
    void CenterOverOwner() const;

protected:
    LRESULT WindowProc(UINT nMessage, WPARAM nWParam, LPARAM nLParam) override;

    /// The cancel button, Escape or the close box. This body destroys the window.
    virtual void OnCancel();

private:
    HHOOK hKeyboardHook = nullptr;
};
