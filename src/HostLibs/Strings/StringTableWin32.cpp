/*
 * Walks through the dialog's direct children and takes each control's present text as its key. A
 * control whose text is no known key keeps it.
 */
#include "HostLibs/Strings/StringTable.h"

#include "WindowClasses/CWnd.h"

void replaceChildWindowStrings(StringGroup eGroup, CWnd& sDialog) {
    for (HWND hControl = ::GetWindow(sDialog.GetSafeHwnd(), GW_CHILD); hControl;
         hControl = ::GetWindow(hControl, GW_HWNDNEXT)) {
        // Holds 63 characters and the terminator, so a longer key would be cut and not match.
        char acKey[64] = {};
        ::GetWindowTextA(hControl, acKey, sizeof acKey);
        const std::string sText = getStringForKey(eGroup, acKey);
        if (!sText.empty())
            ::SetWindowTextA(hControl, sText.c_str());
    }
}
