/*
 * Writes the copied text as one rich text group, which Begin opens and End closes. In between, the
 * look of each run is compared with the look last written, and only the differences become control
 * words.
 */
#include "Windows/Clipboard/RtfClipboardWriter.h"

#include "HostLibs/Strings/StringTable.h"

#include <string>

namespace {

// Puts a backslash before the three characters that are syntax in rich text, so that a{b} becomes
// a\{b\}.
std::string Escape(std::string_view sText) {
    std::string sEscaped;
    sEscaped.reserve(sText.size());
    for (const char c : sText) {
        if (c == '\\' || c == '{' || c == '}')
            sEscaped += '\\';
        sEscaped += c;
    }
    return sEscaped;
}

} // namespace

void RtfClipboardWriter::Begin(uint32_t nSizeHint) {
    ClipboardWriter::Begin(nSizeHint);
    // The size here is 10 points, but sCurrent holds none yet, so the first run that has a size
    // writes it even if it is 10.
    Append(R"({\rtf1\ansi \deff0\deflang1024\pard\plain \fs20\lang1033 )");
}

void RtfClipboardWriter::AddText(std::string_view sText, const RunLook* psLook) {
    if (psLook)
        ChangeLook(*psLook);
    Append(Escape(sText));
}

void RtfClipboardWriter::NewLine() {
    Append("\r\n\\par ");
}

void RtfClipboardWriter::AddTrailer(std::string_view sCopyright) {
    Append(formatString(StringId::RTF_TRAILER, Escape(sCopyright)));
}

void RtfClipboardWriter::End() {
    // The brace must be in the block before the base class places it.
    Append("}");
    ClipboardWriter::End();
}

UINT RtfClipboardWriter::GetFormat() const {
    return RegisterClipboardFormatA("Rich Text Format");
}

void RtfClipboardWriter::ChangeLook(const RunLook& sWanted) {
    const ModifierSet sModifiers = sWanted.sModifiers;
    Switch(ModifierSet::ITALIC, sModifiers, R"(\i )", R"(\i0 )");
    Switch(ModifierSet::BOLD, sModifiers, R"(\b )", R"(\b0 )");

    // Raising and lowering set one and the same offset: the one that ends must come first.
    const auto Raise = [&] {
        Switch(ModifierSet::SUPERSCRIPT, sModifiers, R"(\up4 )", R"(\up0 )");
    };
    const auto Lower = [&] { Switch(ModifierSet::SUBSCRIPT, sModifiers, R"(\dn4 )", R"(\dn0 )"); };
    if (sModifiers.Contains(ModifierSet::SUBSCRIPT)) {
        Raise();
        Lower();
    } else {
        Lower();
        Raise();
    }

    if (sWanted.nPointSize && sWanted.nPointSize != sCurrent.nPointSize) {
        sCurrent.nPointSize = sWanted.nPointSize;
        // Rich text counts in half points: 12 points become \fs24.
        const int nHalfPoints = 2 * *sWanted.nPointSize;
        Append(R"(\fs)" + std::to_string(nHalfPoints) + ' ');
    }
}

void RtfClipboardWriter::Switch(ModifierSet::Modifier eModifier, ModifierSet sWanted,
                                std::string_view sOn, std::string_view sOff) {
    const bool bOn = sWanted.Contains(eModifier);
    if (bOn == sCurrent.sModifiers.Contains(eModifier))
        return;
    sCurrent.sModifiers.Set(eModifier, bOn);
    Append(bOn ? sOn : sOff);
}
