#pragma once

#include <cstdint>
#include <string>

namespace Platform {

/// Runs sCommand, followed by a blank and sArgument, in a normal window, and does not wait for its
/// end. sCommand may hold arguments of its own; no shell interprets sArgument.
void StartProgram(const std::string& sCommand, const std::string& sArgument);

[[nodiscard]] uint32_t GetOwnProcessId();

} // namespace Platform
