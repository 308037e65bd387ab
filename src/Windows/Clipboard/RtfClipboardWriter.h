#pragma once

#include "Windows/Clipboard/ClipboardWriter.h"

/// Rich text with italic, bold, superscript, subscript and point size. It names no font, so pasted
/// text takes that of the document it goes into.
class RtfClipboardWriter final : public ClipboardWriter {
public:
    void Begin(uint32_t nSizeHint) override;
    void AddText(std::string_view sText, const RunLook* psLook) override;
    void NewLine() override;
    void AddTrailer(std::string_view sCopyright) override;
    void End() override;

private:
    [[nodiscard]] UINT GetFormat() const override;

    void ChangeLook(const RunLook& sWanted);
    void Switch(ModifierSet::Modifier eModifier, ModifierSet sWanted, std::string_view sOn,
                std::string_view sOff);

    RunLook sCurrent;
};
