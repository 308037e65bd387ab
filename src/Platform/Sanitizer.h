#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define ART_ADDRESS_SANITIZER true
#elif defined(__has_feature)
#define ART_ADDRESS_SANITIZER __has_feature(address_sanitizer)
#else
#define ART_ADDRESS_SANITIZER false
#endif

namespace Platform {

/// Whether AddressSanitizer watches the heap in this build.
inline constexpr bool HEAP_IS_WATCHED = ART_ADDRESS_SANITIZER;

} // namespace Platform
