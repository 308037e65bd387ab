#include "Platform/Process.h"
#include "Platform/Win32.h"

namespace Platform {

void StartProgram(const std::string& sCommand, const std::string& sArgument) {
    WinExec((sCommand + " " + sArgument).c_str(), SW_SHOWNORMAL);
}

uint32_t GetOwnProcessId() {
    return GetCurrentProcessId();
}

} // namespace Platform
