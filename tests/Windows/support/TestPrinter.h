#pragma once

#include "Windows/support/TestHost.h"

#include <functional>
#include <string>
#include <vector>

/// A word on paper, and where its first character begins: in inches from the page's top-left
/// corner, to the top of the line.
struct PrintedWord {
    std::string sText;
    double fLeft = 0;
    double fTop = 0;
};

/// A printed page as a reader of the PostScript sees it.
struct PrintedPage {
    static constexpr int DOTS_PER_INCH = 100;

    /// The smallest rectangle around the ink in a part of the page; empty when that is blank.
    [[nodiscard]] CRect FindInk(const CRect& sPart) const;
    /// The same for every dot that is not white, the faintest edge of a shape included.
    [[nodiscard]] CRect FindMarks(const CRect& sPart) const;

    std::vector<std::string> asWords;       ///< In the order in which they were drawn.
    std::vector<PrintedWord> asPlacedWords; ///< The same, with their places.
    int nWidth = 0;
    std::string sGrays; ///< A byte to a dot, row by row.

private:
    [[nodiscard]] CRect FindDarkerThan(const CRect& sPart, unsigned char nGray) const;
};

/// Prints on the PostScript printers of the Wine prefix, and answers the real print dialog as a
/// reader would. Ghostscript and Poppler turn what the printer receives into words and pictures.
class TestPrinter {
public:
    explicit TestPrinter(TestHost& _sHost);
    ~TestPrinter();

    TestPrinter(const TestPrinter&) = delete;
    TestPrinter& operator=(const TestPrinter&) = delete;

    /// Has the host's window print. No pages when no finished job reached the printer.
    std::vector<PrintedPage> Print();

    // What the reader does in the print dialog.
    std::string sPrinterName = "PostScript 600 dpi";
    int nCopies = 1;
    int nButton = IDOK;

    /// How finely the pages are turned into pictures.
    int nDotsPerInch = PrintedPage::DOTS_PER_INCH;

    /// Runs in the print dialog's message loop.
    std::function<void()> sOnPrintDialog;
    /// Runs whenever the progress dialog's status text has changed.
    std::function<void(HWND hProgress)> sOnStatus;

    int nPrintDialogs = 0;
    std::vector<std::string> asStatusTexts;

private:
    static LRESULT CALLBACK WatchDialogs(int nCode, WPARAM nWParam, LPARAM nLParam);
    void AnswerPrintDialog(HWND hDialog);

    TestHost& sHost;
    HHOOK hHook;
};
