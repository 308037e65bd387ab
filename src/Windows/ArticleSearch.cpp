// The search for the selected words. They come by way of the clipboard, which also serves a
// selection of table cells.

#include "Windows/MSWinArticle.h"

#include "ArticleBase/Links/HostCommand.h"
#include "Platform/Text.h"
#include "Windows/Clipboard/OpenedClipboard.h"

#include <cstring>
#include <functional>
#include <optional>

namespace {

/// The clipboard must be open.
std::optional<std::string> ReadClipboardText() {
    const HANDLE hText = GetClipboardData(CF_TEXT);
    const auto* pacText = static_cast<const char*>(hText ? GlobalLock(hText) : nullptr);
    if (!pacText)
        return std::nullopt;
    std::string sText(pacText, strnlen(pacText, GlobalSize(hText)));
    GlobalUnlock(hText);
    return sText;
}

/// Nothing else may reach the command, where it could end the value or begin another.
bool IsSearchable(char c) {
    return Platform::IsLetterAscii(c) || Platform::IsDigit(c) || Platform::IsSpace(c);
}

} // namespace

void MSWinArticle::SearchSelection() {
    const bool bCopied = CopySelection(false, Viewport::COPY_TEXT);

    // Emptied before the host is called: it may close this window, or copy something of its own.
    std::optional<std::string> sWords;
    if (const OpenedClipboard sClipboard{GetArticleWindowHandle()}) {
        if (bCopied)
            sWords = ReadClipboardText();
        EmptyClipboard();
    }

    if (sWords) {
        std::erase_if(*sWords, std::not_fn(IsSearchable));
        SendHostCommand("search stringref=<" + *sWords + ">");
    }
}
