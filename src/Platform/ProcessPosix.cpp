#include "Platform/Process.h"

#include <array>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Platform {

void StartProgram(const std::string& sCommand, const std::string& sArgument) {
    // The shell starts the program in the background and ends, so no child is left to be reaped.
    const std::string sScript = sCommand + " \"$1\" &";
    const std::array<const char*, 6> apszArguments = {
        "sh", "-c", sScript.c_str(), "sh", sArgument.c_str(), nullptr};
    pid_t nShell = 0;
    if (posix_spawn(&nShell, "/bin/sh", nullptr, nullptr,
                    const_cast<char* const*>(apszArguments.data()), environ) == 0)
        waitpid(nShell, nullptr, 0);
}

uint32_t GetOwnProcessId() {
    return static_cast<uint32_t>(getpid());
}

} // namespace Platform
