#pragma once

#include "ArticleBase/Foundation/ArtAlloc.h"
#include "Windows/Clipboard/ClipboardWriter.h"
#include "Windows/Clipboard/OpenedClipboard.h"

/// One copy: it holds the clipboard open, and feeds what it is given to a writer for each format.
/// Each step answers whether the copy is still sound. A session that goes without Close() leaves
/// the clipboard empty.
class ClipboardSession {
public:
    /// Empties the clipboard. nFormats is a set of Viewport::CopyFormats.
    bool Open(HWND hOwner, uint32_t nFormats, uint32_t nSizeHint);
    bool AddText(std::string_view sText, const RunLook* psLook);
    bool NewLine();
    /// Adds the host's copyright notice.
    bool AddTrailer();
    /// True when every format has reached the clipboard.
    bool Close();

    [[nodiscard]] bool IsValid() const;

private:
    std::optional<OpenedClipboard> sClipboard;
    ArtPointerVector<ClipboardWriter> apsWriters;
};
