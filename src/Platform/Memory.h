#pragma once

#include <cstdint>

namespace Platform {

/// The machine's physical memory in bytes. The largest value when the system does not tell, so
/// that an unknown machine is not taken for a small one.
[[nodiscard]] uint64_t GetPhysicalMemorySize();

} // namespace Platform
