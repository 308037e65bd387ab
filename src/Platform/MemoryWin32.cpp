#include "Platform/Memory.h"
#include "Platform/Win32.h"

namespace Platform {

uint64_t GetPhysicalMemorySize() {
    MEMORYSTATUSEX sStatus{};
    sStatus.dwLength = sizeof sStatus;
    return GlobalMemoryStatusEx(&sStatus) ? sStatus.ullTotalPhys : UINT64_MAX;
}

} // namespace Platform
