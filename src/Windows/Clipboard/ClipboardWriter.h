#pragma once

#include "ArticleBase/Style/ModifierSet.h"
#include "Windows/Clipboard/GlobalBlock.h"

#include <cstdint>
#include <optional>
#include <string_view>

/// As much of a run's look as a clipboard format can carry.
struct RunLook {
    ModifierSet sModifiers;
    std::optional<uint16_t> nPointSize;
};

/// Tells the reader why a copy has failed, and where in the source.
void ReportClipboardFailure(const char* pszMessage, const char* pszFile, int nLine);

/// Builds one format of a copy. A writer reports its first failure; from then on it adds nothing
/// and places nothing on the clipboard.
class ClipboardWriter {
public:
    virtual ~ClipboardWriter() = default;

    /// A size hint of 0 stands for a generous default.
    virtual void Begin(uint32_t nSizeHint);
    /// Text without a look keeps that of the text before it.
    virtual void AddText(std::string_view sText, const RunLook* psLook) = 0;
    virtual void NewLine() = 0;
    virtual void AddTrailer(std::string_view sCopyright) = 0;
    /// Places the data on the clipboard, which must be open.
    virtual void End();

    [[nodiscard]] bool IsOk() const { return bOk; }

protected:
    [[nodiscard]] virtual UINT GetFormat() const = 0;

    void Append(std::string_view sBytes);

private:
    void Fail(const char* pszMessage, int nLine);

    GlobalBlock sBlock;
    bool bOk = true;
};
