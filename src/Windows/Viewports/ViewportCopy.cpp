// The screen as the sink through which a selection reaches the clipboard.

#include "Windows/Viewports/MSWinViewport.h"

#include "ArticleBase/Display/StringItem.h"
#include "Windows/ArticleWindow.h"

bool MSWinViewport::GetItemText(const StringItem& sItem, std::string& sText) {
    return SpellItemText(sItem, sText);
}

bool MSWinViewport::BeginCopy(uint32_t nFormats, uint32_t nSizeHint) {
    if (nFormats == COPY_ALL_FORMATS)
        nFormats = COPY_TEXT | COPY_RTF;

    // The earlier session goes before a new one opens, and psCopy is set only once Open has
    // succeeded, so it stays null after a failure.
    psCopy.reset();
    auto psSession = ArtNew<ClipboardSession>();
    if (psSession->Open(sWindow, nFormats, nSizeHint))
        psCopy = std::move(psSession);
    return HasClipboardSession();
}

bool MSWinViewport::CopyItem(const StringItem& sItem) {
    std::string sText;
    if (!HasClipboardSession() || !GetItemText(sItem, sText))
        return false;

    const DisplayInfo& sInfo = sItem.GetDisplayInfo();
    RunLook sLook{sInfo.GetModifiers(), std::nullopt};
    // For a font that is not found the look keeps its modifiers and goes without a point size.
    if (const FontArrayEntry* psFont = FindFont(sInfo.GetFontID()))
        sLook.nPointSize = psFont->nPointSize;
    return psCopy->AddText(sText, &sLook);
}

bool MSWinViewport::CopyString(std::string_view sText) {
    // Bare strings belong to no item, so they are added without a look.
    return HasClipboardSession() && psCopy->AddText(sText, nullptr);
}

bool MSWinViewport::CopyLineBreak() {
    return HasClipboardSession() && psCopy->NewLine();
}

bool MSWinViewport::CopyParagraphBreak() {
    return CopyLineBreak();
}

bool MSWinViewport::CopyTrailer() {
    return HasClipboardSession() && psCopy->AddTrailer();
}

bool MSWinViewport::EndCopy() {
    // Moving the session into a local ends it on each path, also when it is invalid or Close
    // fails; psCopy is then free for the next BeginCopy.
    const ArtPtr<ClipboardSession> psSession = std::move(psCopy);
    return psSession && psSession->IsValid() && psSession->Close();
}
