#include "Windows/Clipboard/ClipboardWriter.h"

#include "HostLibs/Settings/Reporter.h"

namespace {

constexpr uint32_t DEFAULT_BLOCK_SIZE = 0xFC00;
constexpr const char* OUT_OF_MEMORY = "Could not copy text to clipboard - memory may be low.";

} // namespace

void ReportClipboardFailure(const char* pszMessage, std::source_location sWhere) {
    reporter(pszMessage, "Article Viewer", REPORT_FAILURE, sWhere.file_name(),
             static_cast<int>(sWhere.line()));
}

void ClipboardWriter::Begin(uint32_t nSizeHint) {
    if (!sBlock.Reserve(nSizeHint != 0 ? nSizeHint : DEFAULT_BLOCK_SIZE))
        Fail(OUT_OF_MEMORY);
}

void ClipboardWriter::Append(std::string_view sBytes) {
    if (bOk && !sBlock.Append(sBytes))
        Fail(OUT_OF_MEMORY);
}

void ClipboardWriter::End() {
    if (bOk && !sBlock.PlaceOnClipboard(GetFormat()))
        Fail("Attempt to copy text to clipboard failed.");
}

void ClipboardWriter::Fail(const char* pszMessage) {
    bOk = false;
    ReportClipboardFailure(pszMessage);
}
