/*
 * Carries one copy from the opening of the clipboard to its closing, and passes each piece of text
 * to a writer for every requested format. Open comes first and Close last: the writers place their
 * data only in Close, while the clipboard is still held open.
 */
#include "Windows/Clipboard/ClipboardSession.h"

#include "ArticleBase/Display/Viewport.h"
#include "HostLibs/Frame/ZAppFrameAPI.h"
#include "Platform/Text.h"
#include "Windows/Clipboard/RtfClipboardWriter.h"
#include "Windows/Clipboard/TextClipboardWriter.h"

#include <algorithm>

bool ClipboardSession::Open(HWND hOwner, uint32_t nFormats, uint32_t nSizeHint) {
    if (!sClipboard.emplace(hOwner)) {
        ReportClipboardFailure("Attempt to open clipboard failed.", __FILE__, __LINE__);
        return false;
    }
    EmptyClipboard();

    if (nFormats & Viewport::COPY_TEXT)
        apsWriters.push_back(ArtNew<TextClipboardWriter>());
    if (nFormats & Viewport::COPY_RTF)
        apsWriters.push_back(ArtNew<RtfClipboardWriter>());
    for (const auto& psWriter : apsWriters)
        psWriter->Begin(nSizeHint);
    // With neither format bit set there is no writer: the clipboard has been emptied, and the
    // answer is false.
    return IsValid();
}

bool ClipboardSession::AddText(std::string_view sText, const RunLook* psLook) {
    for (const auto& psWriter : apsWriters)
        psWriter->AddText(sText, psLook);
    return IsValid();
}

bool ClipboardSession::NewLine() {
    for (const auto& psWriter : apsWriters)
        psWriter->NewLine();
    return IsValid();
}

bool ClipboardSession::AddTrailer() {
    const std::string_view sCopyright = Platform::ViewOf(getAppFrameAPI()->getCopyright());
    for (const auto& psWriter : apsWriters)
        psWriter->AddTrailer(sCopyright);
    return IsValid();
}

bool ClipboardSession::Close() {
    for (const auto& psWriter : apsWriters)
        psWriter->End();
    // Goes after the loop, because End can place data only on an open clipboard.
    sClipboard.reset();
    return IsValid();
}

bool ClipboardSession::IsValid() const {
    // The test for emptiness is needed because all_of is true for an empty list.
    return !apsWriters.empty() && std::ranges::all_of(apsWriters, &ClipboardWriter::IsOk);
}
