// The library's headers before <windows.h>, whose macros then rename some of the names that they
// declare.

#include "HostLibs/Files/ZCmdLine.h"
#include "HostLibs/Settings/ZProf.h"
#include "WindowClasses/CWnd.h"
#include "Windows/ZArticleChildWindow.h"

#include <windows.h>

#include <string>

bool CheckHeadersFirst(std::string& sFailure) {
    std::string sName;
    std::string sValue;
    const ZCmdLine sCommand("article file=\"a b.htm\" anchor=end");
    if (!sCommand.FindFirst(sName, sValue) || sName != "article")
        sFailure += ", FindFirst gave " + sName;
    if (!sCommand.GetValue("file", sValue) || sValue != "a b.htm")
        sFailure += ", GetValue gave " + sValue;
    if (CWnd().MessageBox("never", "shown", MB_OK) != 0)
        sFailure += ", a window-less CWnd showed a box";
    return sFailure.empty();
}
