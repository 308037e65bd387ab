#pragma once

#include "WindowClasses/CDialog.h"
#include "Windows/LibraryCall.h"

#include <string>

class ZArticleHolderWindow;

/// The modeless dialog in which the reader types what to find. It offers the last dialog's text.
class FindStringDialog : public CDialog, public LibraryCall::Deferrable {
public:
    explicit FindStringDialog(ZArticleHolderWindow& _sHolder) : sHolder(_sHolder) {}

    bool Create();

    [[nodiscard]] std::string ReadSearchText() const;

protected:
    LRESULT WindowProc(UINT nMessage, WPARAM nWParam, LPARAM nLParam) override;

private:
    void RestoreSearchText(const std::string& sText) const;

    static std::string sLastSearchText;

    ZArticleHolderWindow& sHolder;
};
