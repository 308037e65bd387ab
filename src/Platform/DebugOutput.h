#pragma once

#include <string>

namespace Platform {

/// Writes where a developer will see it: the debugger on Windows, the error stream elsewhere.
void WriteDebugOutput(const std::string& sText);

} // namespace Platform
