#pragma once

#include <string>

namespace Platform {

enum class Severity { NOTICE, WARNING, FAILURE };

/// Shows a message to the user and returns when it has been dismissed: a message box on Windows,
/// a line on the error stream elsewhere.
void ShowReport(const std::string& sMessage, const std::string& sCaption, Severity eSeverity);

} // namespace Platform
