#include "Platform/Report.h"
#include "Platform/Win32.h"

namespace Platform {

void ShowReport(const std::string& sMessage, const std::string& sCaption, Severity eSeverity) {
    const UINT nIcon = eSeverity == Severity::NOTICE    ? MB_ICONINFORMATION
                       : eSeverity == Severity::WARNING ? MB_ICONWARNING
                                                        : MB_ICONERROR;
    MessageBoxA(GetActiveWindow(), sMessage.c_str(), sCaption.c_str(), MB_OK | nIcon);
}

} // namespace Platform
