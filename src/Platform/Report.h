#pragma once

namespace Platform {

enum class Severity { NOTICE, WARNING, FAILURE };

/// Shows a message to the user and returns when it has been dismissed: a message box on Windows,
/// a line on the error stream elsewhere. pszOrigin is for developers and stays out of the box.
void ShowReport(const char* pszMessage, const char* pszCaption, Severity eSeverity,
                const char* pszOrigin);

} // namespace Platform
