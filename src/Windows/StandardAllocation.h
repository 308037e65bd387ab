#pragma once

#include "Platform/Export.h"

#include <cstddef>

/// For tests of low memory, and exported only by a build with tests: counted from now, the nth
/// standard allocation made by the library's own code, and all that follow it, fail. 0 lets every
/// one succeed again. What the C++ runtime's DLL allocates inside itself, as some members of
/// std::string do, is neither counted nor failed.
ARTICLE_API void FailStandardAllocationsFrom(size_t nNth);
/// The standard allocations that the library's code has asked for, the failed ones included.
[[nodiscard]] ARTICLE_API size_t GetStandardAllocationCount();
