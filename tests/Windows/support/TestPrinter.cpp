/*
 * Drives a print job under Wine and reads the paper back as words, word positions and gray dots. A
 * window hook on the current thread notices the print dialog and posts a message to the host,
 * whose handler chooses the printer, sets the copies and presses a button. The PostScript that
 * arrives at the port file is moved to a temporary folder, converted there by a shell script, and
 * parsed into pages. The hook procedure finds its printer through a single global pointer, so it
 * serves the one constructed last.
 */
#include "Windows/support/TestPrinter.h"

#include <gtest/gtest.h>

#include <dlgs.h>

#include <iterator>
#include <sstream>

namespace {

/// Both printers write their jobs to this file.
constexpr const char* PORT = R"(C:\printed.ps)";
constexpr int STATUS_TEXT_ID = 201;
constexpr UINT WM_PRINT_DIALOG_OPENED = WM_USER + 0x1000;

TestPrinter* psActivePrinter = nullptr;

std::string ToUnixPath(const std::string& sPath) {
    using Converter = char*(CDECL*)(const wchar_t*);
    // Only Wine's kernel32 exports this function, so it is looked up at run time instead of being
    // linked.
    const auto psConvert = reinterpret_cast<Converter>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
    wchar_t szWide[MAX_PATH] = {};
    MultiByteToWideChar(CP_ACP, 0, sPath.c_str(), -1, szWide, MAX_PATH);
    char* pszUnix = psConvert(szWide);
    std::string sUnix = pszUnix;
    // The converter allocates its result on the process heap, so the text is copied first and the
    // buffer then freed there.
    HeapFree(GetProcessHeap(), 0, pszUnix);
    return sUnix;
}

/// Has the machine's own tools turn the folder's job.ps into text and pictures. Wine gives no
/// handle to wait on for such a program, so the script leaves a file when it is done.
void RenderJob(const TempDir& sFolder, TestHost& sHost, int nDotsPerInch) {
    // The last command stands on a line of its own, outside the && chain, so a failed conversion
    // still ends the wait below. The -raw option keeps the words in the order of the page's
    // content, on which asWords relies.
    const std::string sScript = sFolder.Write(
        "render.sh", "cd \"$(dirname \"$0\")\"\n"
                     "ps2pdf job.ps && pdftotext -raw -enc Latin1 job.pdf &&\n"
                     "pdftotext -bbox -enc Latin1 job.pdf job.bbox && pdftoppm -gray -r " +
                         std::to_string(nDotsPerInch) +
                         " job.pdf >job.pgm\n"
                         "echo done >done\n");
    std::string sCommand = R"(Z:\bin\sh ")" + ToUnixPath(sScript) + '"';
    STARTUPINFOA sStartup{};
    sStartup.cb = sizeof sStartup;
    PROCESS_INFORMATION sProcess{};
    ASSERT_TRUE(CreateProcessA(R"(Z:\bin\sh)", sCommand.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               nullptr, &sStartup, &sProcess));
    sHost.WaitUntil([&] { return !sFolder.Read("done").empty(); });
}

/// The value of an attribute of the boxes' markup, in points.
double ReadPoints(const std::string& sLine, const std::string& sName) {
    // Skips the name, the equals sign and the opening quote: xMin="144.0" is read from 4 + 2
    // characters on, and stod stops at the closing quote.
    return std::stod(sLine.substr(sLine.find(sName + "=\"") + sName.size() + 2));
}

/// The boxes are markup: a line for each page, and then one for each of its words.
void ReadPlaces(const std::string& sBoxes, std::vector<PrintedPage>& asPages) {
    constexpr double POINTS_PER_INCH = 72;
    std::istringstream sLines(sBoxes);
    size_t nPage = 0;
    for (std::string sLine; std::getline(sLines, sLine);) {
        if (sLine.find("<page ") != std::string::npos)
            ++nPage;
        const size_t nWordEnd = sLine.find("</word>");
        // Pages count from 1, so 0 means that no page has begun. Words on pages for which the text
        // gave no entry are dropped.
        if (nWordEnd == std::string::npos || nPage == 0 || nPage > asPages.size())
            continue;
        const size_t nTextStart = sLine.find('>') + 1;
        asPages[nPage - 1].asPlacedWords.push_back({sLine.substr(nTextStart, nWordEnd - nTextStart),
                                                    ReadPoints(sLine, "xMin") / POINTS_PER_INCH,
                                                    ReadPoints(sLine, "yMin") / POINTS_PER_INCH});
    }
}

/// The text has a form feed after each page; the pictures follow one another in one file.
std::vector<PrintedPage> ReadPages(const TempDir& sFolder) {
    std::istringstream sText(sFolder.Read("job.txt"));
    std::istringstream sPictures(sFolder.Read("job.pgm"));
    std::vector<PrintedPage> asPages;
    // A form feed at the very end starts no further page: "a\fb\f" gives two. Each page takes one
    // picture from the other stream, so the two files must agree on the number of pages.
    for (std::string sPageText; std::getline(sText, sPageText, '\f');) {
        PrintedPage& sPage = asPages.emplace_back();
        std::istringstream sWords(sPageText);
        sPage.asWords.assign(std::istream_iterator<std::string>(sWords), {});

        std::string sMagic;
        int nHeight = 0;
        int nWhite = 0;
        sPictures >> sMagic >> sPage.nWidth >> nHeight >> nWhite;
        sPage.sGrays.resize(sPage.nWidth * nHeight);
        // One whitespace byte parts the header from the dots. Exactly one is dropped, because the
        // first dots may themselves have the value of a space.
        sPictures.ignore().read(sPage.sGrays.data(), std::ssize(sPage.sGrays));
    }
    ReadPlaces(sFolder.Read("job.bbox"), asPages);
    return asPages;
}

} // namespace

// Dots of gray 160 and lighter, such as the soft edges of letters, do not count as ink.
CRect PrintedPage::FindInk(const CRect& sPart) const {
    return FindDarkerThan(sPart, 160);
}

CRect PrintedPage::FindMarks(const CRect& sPart) const {
    return FindDarkerThan(sPart, 255);
}

// Grows the result by a one-dot rectangle for each match; UnionRect ignores an empty rectangle, so
// the first match at (3, 5) gives 3, 5, 4, 6. The part must lie within the page's width, as the
// index would otherwise run on into the next row.
CRect PrintedPage::FindDarkerThan(const CRect& sPart, unsigned char nGray) const {
    CRect sFound;
    for (int nY = sPart.top; nY < sPart.bottom; ++nY) {
        for (int nX = sPart.left; nX < sPart.right; ++nX) {
            const CRect sDot(nX, nY, nX + 1, nY + 1);
            // A plain char may be signed, and light grays would then compare as negative numbers.
            if (static_cast<unsigned char>(sGrays.at(nY * nWidth + nX)) < nGray)
                UnionRect(&sFound, &sFound, &sDot);
        }
    }
    return sFound;
}

TestPrinter::TestPrinter(TestHost& _sHost)
    : sHost(_sHost),
      hHook(SetWindowsHookExA(WH_CALLWNDPROCRET, WatchDialogs, nullptr, GetCurrentThreadId())) {
    psActivePrinter = this;
    sHost.sOnMessage = [this](UINT nMessage, WPARAM, LPARAM nDialog) {
        if (nMessage == WM_PRINT_DIALOG_OPENED)
            AnswerPrintDialog(reinterpret_cast<HWND>(nDialog));
    };
}

TestPrinter::~TestPrinter() {
    // The handler captures this printer, so it must not outlive it.
    sHost.sOnMessage = nullptr;
    UnhookWindowsHookEx(hHook);
}

std::vector<PrintedPage> TestPrinter::Print() {
    // A job left over at the port would otherwise be taken for the result of this one.
    DeleteFileA(PORT);
    // The texts belong to one job, whereas nPrintDialogs goes on counting from job to job.
    asStatusTexts.clear();
    sHost->Send(AWM_PRINT);

    const TempDir sFolder;
    // With no file at the port the move fails, which is how a job that never arrived is told
    // apart.
    if (!MoveFileA(PORT, sFolder.GetPath("job.ps").c_str()))
        return {};
    RenderJob(sFolder, sHost, nDotsPerInch);
    return ReadPages(sFolder);
}

LRESULT CALLBACK TestPrinter::WatchDialogs(int nCode, WPARAM nWParam, LPARAM nLParam) {
    const auto& sCall = *reinterpret_cast<const CWPRETSTRUCT*>(nLParam);
    TestPrinter& sPrinter = *psActivePrinter;
    // A dialog with an edt3 field, the number of copies, is taken for the print dialog. The answer
    // is posted because the hook runs while the dialog is still being created; it is handled once
    // messages are being dispatched again.
    if (sCall.message == WM_INITDIALOG && GetDlgItem(sCall.hwnd, edt3))
        sPrinter.sHost.Post(WM_PRINT_DIALOG_OPENED, 0, reinterpret_cast<LPARAM>(sCall.hwnd));

    // This kind of hook is called after the window procedure has returned, so the control already
    // holds its new text.
    if (sCall.message == WM_SETTEXT && GetDlgCtrlID(sCall.hwnd) == STATUS_TEXT_ID) {
        sPrinter.asStatusTexts.push_back(GetText(sCall.hwnd));
        if (sPrinter.sOnStatus)
            sPrinter.sOnStatus(GetParent(sCall.hwnd));
    }
    return CallNextHookEx(nullptr, nCode, nWParam, nLParam);
}

void TestPrinter::AnswerPrintDialog(HWND hDialog) {
    ++nPrintDialogs;
    const HWND hPrinters = GetDlgItem(hDialog, cmb4);
    // Starting at -1 searches the whole list, and an entry matches when it begins with the given
    // name.
    EXPECT_NE(SendMessageA(hPrinters, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                           reinterpret_cast<LPARAM>(sPrinterName.c_str())),
              CB_ERR);
    // Selecting by message does not notify the parent, so the dialog is told of the new printer by
    // hand.
    SendMessageA(hDialog, WM_COMMAND, MAKEWPARAM(cmb4, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(hPrinters));
    SetDlgItemInt(hDialog, edt3, nCopies, FALSE);
    if (sOnPrintDialog)
        sOnPrintDialog();
    // Posted, so that this handler has returned before the dialog acts on the button.
    PostMessageA(hDialog, WM_COMMAND, nButton, 0);
}
