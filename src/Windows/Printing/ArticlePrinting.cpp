// A print job, from the print dialog to the last page.

#include "Windows/MSWinArticle.h"

#include "HostLibs/Strings/StringTable.h"
#include "Windows/ArticleWindow.h"
#include "Windows/Printing/MSWinPrintViewport.h"
#include "Windows/Printing/PagePrinter.h"
#include "Windows/Printing/PrintAbortDialog.h"

#include <utility>

namespace {

struct PrinterChoice {
    std::unique_ptr<CDC> psContext; ///< Null when the reader has chosen none.
    uint16_t nCopies = 1;
};

PrinterChoice RunPrintDialog(HWND hOwner) {
    PRINTDLGA sDialog{};
    sDialog.lStructSize = sizeof sDialog;
    sDialog.hwndOwner = hOwner;
    sDialog.Flags = PD_RETURNDC | PD_NOPAGENUMS | PD_NOSELECTION;
    const bool bConfirmed = PrintDlgA(&sDialog);
    for (const HGLOBAL hBlock : {sDialog.hDevMode, sDialog.hDevNames}) {
        if (hBlock)
            GlobalFree(hBlock);
    }
    if (!bConfirmed || !sDialog.hDC)
        return {};
    SetMapMode(sDialog.hDC, MM_TEXT);
    return {std::make_unique<CDC>(sDialog.hDC), sDialog.nCopies};
}

/// Holds a flag up for as long as it lives, also when the job runs out of memory.
class RaisedFlag {
public:
    explicit RaisedFlag(bool& _bFlag) : bFlag(_bFlag) { bFlag = true; }
    ~RaisedFlag() { bFlag = false; }

    RaisedFlag(const RaisedFlag&) = delete;
    RaisedFlag& operator=(const RaisedFlag&) = delete;

private:
    bool& bFlag;
};

enum class JobOutcome { DONE, PRINTER_FAILED, ABORTED };

JobOutcome PrintCopy(HDC hPrinter, PagePrinter& sPages, const PrintAbortDialog& sProgress) {
    sPages.Rewind();
    for (uint32_t nPage = 1; sProgress.MayGoOn(); ++nPage) {
        if (StartPage(hPrinter) <= 0)
            return JobOutcome::PRINTER_FAILED;
        sPages.DrawNextPage();
        if (EndPage(hPrinter) < 0)
            return JobOutcome::PRINTER_FAILED;
        if (!sPages.HasMore())
            return JobOutcome::DONE;
        sProgress.SetStatusText(formatString(StringId::PRINT_STATUS, std::to_string(nPage)));
    }
    return JobOutcome::ABORTED;
}

void PrintDocument(HTMLArticle& sArticle, const CWnd& sWindow, PrinterChoice sChoice) {
    DeviceContextHolder sPrinter(std::move(sChoice.psContext));
    const auto psSurface = ArtNew<MSWinPrintViewport>(sPrinter);
    psSurface->SetStyleSheet(sArticle.GetStyleSheet());
    const PageFormat sFormat = sArticle.GetPrintFormat();
    if (!PagePrinter::CanPrint(sFormat, *psSurface))
        return;

    // The dialog's coming and going runs the host's code, so it encloses the printer's layout.
    const PrintAbortDialog sProgress(sPrinter, sWindow);
    if (!psSurface->StartDocument(sArticle.GetTitle()))
        return;

    PagePrinter sPages(sArticle, sFormat, *psSurface);
    JobOutcome eOutcome = JobOutcome::DONE;
    for (uint16_t nCopy = 0; nCopy < sChoice.nCopies && eOutcome == JobOutcome::DONE; ++nCopy)
        eOutcome = PrintCopy(sPrinter, sPages, sProgress);
    if (eOutcome == JobOutcome::ABORTED)
        psSurface->AbortDocument();
}

} // namespace

void MSWinArticle::Print() {
    if (!psArticleWindow || !GetStyleSheet() || bInPrintCall)
        return;
    const RaisedFlag sInCall(bInPrintCall);

    // Under the dialog, and again under the job, the host may close the article.
    const CWnd& sWindow = *psArticleWindow;
    PrinterChoice sChoice = RunPrintDialog(sWindow);
    if (!sChoice.psContext || !psArticleWindow)
        return;
    {
        const RaisedFlag sInJob(bInPrintJob);
        PrintDocument(*this, sWindow, std::move(sChoice));
    }
    if (psArticleWindow) {
        OnViewportSize(); // A change of size does not reach the article while it prints.
        sWindow.SetFocus();
    }
}
