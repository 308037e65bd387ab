/*
 * Builds the plain version of a copy: runs go in as they come, whatever their look, and the notice
 * follows a blank line and a rule of 57 hyphens.
 */
#pragma once

#include "Windows/Clipboard/ClipboardWriter.h"

#include <string>

/// Plain text, with a rule above the copyright notice.
class TextClipboardWriter final : public ClipboardWriter {
public:
    void AddText(std::string_view sText, const RunLook* /*psLook*/) override { Append(sText); }
    void NewLine() override { Append("\r\n"); }

    void AddTrailer(std::string_view sCopyright) override {
        Append("\r\n\r\n" + std::string(RULE_LENGTH, '-') + "\r\n");
        Append(sCopyright);
    }

private:
    static constexpr size_t RULE_LENGTH = 57;

    [[nodiscard]] UINT GetFormat() const override { return CF_TEXT; }
};
