#include "Platform/Memory.h"

#include <unistd.h>

namespace Platform {

uint64_t GetPhysicalMemorySize() {
    const int64_t nPages = sysconf(_SC_PHYS_PAGES);
    const int64_t nPageSize = sysconf(_SC_PAGESIZE);
    return nPages > 0 && nPageSize > 0 ? static_cast<uint64_t>(nPages * nPageSize) : UINT64_MAX;
}

} // namespace Platform
