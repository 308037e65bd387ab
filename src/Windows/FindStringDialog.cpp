/*
 * Runs the modeless find dialog. It starts with the text kept from the last one, passes each press
 * of the find button to the holder, which reads the text back through ReadSearchText, and tells
 * the holder when it closes.
 */
#include "Windows/FindStringDialog.h"

#include "HostLibs/Strings/StringTable.h"
#include "Windows/FindStringDialogIds.h"
#include "Windows/LibraryCall.h"
#include "Windows/ZArticleHolderWindow.h"

namespace {

constexpr WPARAM MAX_SEARCH_LENGTH = 99;

} // namespace

std::string FindStringDialog::sLastSearchText;

bool FindStringDialog::Create() {
    if (!CDialog::Create("FIND_STRING_DIALOG", sHolder))
        return false;
    SetText(getString(StringId::FIND_CAPTION).c_str());
    replaceChildWindowStrings(StringGroup::ARTICLE, *this);
    CWnd(GetDlgItem(IDC_FIND_TEXT)).Send(EM_LIMITTEXT, MAX_SEARCH_LENGTH);
    CenterOverOwner();
    RestoreSearchText(sLastSearchText);
    ShowWindow(GetSafeHwnd(), SW_SHOW);
    return true;
}

std::string FindStringDialog::ReadSearchText() const {
    // The edit box is limited to 99 characters; the extra byte is for the closing zero.
    char acText[MAX_SEARCH_LENGTH + 1] = {};
    GetDlgItemTextA(GetSafeHwnd(), IDC_FIND_TEXT, acText, sizeof acText);
    return acText;
}

void FindStringDialog::RestoreSearchText(const std::string& sText) const {
    const CWnd sEdit(GetDlgItem(IDC_FIND_TEXT));
    sEdit.SetText(sText.c_str());
    // Selects the whole text, so that typing replaces it.
    sEdit.Send(EM_SETSEL, 0, -1);
}

LRESULT FindStringDialog::WindowProc(UINT nMessage, WPARAM nWParam, LPARAM nLParam) {
    const LibraryCall sCall;
    if (nMessage == WM_COMMAND && LOWORD(nWParam) == IDC_FIND_NEXT) {
        sHolder.FindNextWord();
        return 0;
    }
    if (nMessage == WM_DESTROY) {
        // The holder first: without memory for the text, it must still be free to open another.
        sHolder.OnFindDialogClosed();
        // A parent gets WM_DESTROY before its children are destroyed, so the edit box can still be
        // read.
        sLastSearchText = ReadSearchText();
    }
    return CDialog::WindowProc(nMessage, nWParam, nLParam);
}
