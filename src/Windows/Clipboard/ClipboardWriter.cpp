/*
 * Gathers the bytes of one format in a growing memory block and hands that block to the clipboard
 * at the end, with one flag that stops the work after a failure.
 */
#include "Windows/Clipboard/ClipboardWriter.h"

#include "HostLibs/Settings/Reporter.h"

namespace {

constexpr uint32_t DEFAULT_BLOCK_SIZE = 0xFC00;
constexpr const char* OUT_OF_MEMORY = "Could not copy text to clipboard - memory may be low.";

} // namespace

void ReportClipboardFailure(const char* pszMessage, const char* pszFile, int nLine) {
    reporter(pszMessage, "Article Viewer", REPORT_FAILURE, pszFile, nLine);
}

void ClipboardWriter::Begin(uint32_t nSizeHint) {
    if (!sBlock.Reserve(nSizeHint != 0 ? nSizeHint : DEFAULT_BLOCK_SIZE))
        Fail(OUT_OF_MEMORY, __LINE__);
}

void ClipboardWriter::Append(std::string_view sBytes) {
    // The flag is tested first, so a failed Begin gives one message and not another for each later
    // piece.
    if (bOk && !sBlock.Append(sBytes))
        Fail(OUT_OF_MEMORY, __LINE__);
}

void ClipboardWriter::End() {
    if (bOk && !sBlock.PlaceOnClipboard(GetFormat()))
        Fail("Attempt to copy text to clipboard failed.", __LINE__);
}

void ClipboardWriter::Fail(const char* pszMessage, int nLine) {
    bOk = false;
    ReportClipboardFailure(pszMessage, __FILE__, nLine);
}
