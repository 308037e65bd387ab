#pragma once

#include "WindowClasses/CDialog.h"

#include <string>

/// Shows how far a print job has come, and lets the reader stop it. While it lives, the host's
/// window takes no input.
class PrintAbortDialog final : public CDialog {
public:
    /// Also sets the printer's abort procedure, so it must be made before the document starts.
    PrintAbortDialog(HDC _hPrinter, const CWnd& _sArticleWindow);
    ~PrintAbortDialog() override;

    void SetStatusText(const std::string& sText) const;

    /// Dispatches the waiting messages of the dialog, and of no other window. False once the
    /// reader has asked to stop, or the host has closed the article.
    [[nodiscard]] bool MayGoOn() const;

protected:
    LRESULT WindowProc(UINT nMessage, WPARAM nWParam, LPARAM nLParam) override;
    /// The dialog stays until the job has stopped.
    void OnCancel() override { bAborted = true; }

private:
    static BOOL CALLBACK AbortProc(HDC hPrinter, int nError);

    /// The dialog of the running job: GDI gives an abort procedure no data of its own.
    static inline const PrintAbortDialog* psCurrent = nullptr;

    const PrintAbortDialog* psOuter;
    const CWnd& sArticleWindow;
    HWND hDisabledOwner = nullptr;
    bool bAborted = false;
};
