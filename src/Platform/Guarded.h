#pragma once

#include <exception>
#include <utility>

namespace Platform {

/// Runs a call into the library, from the host or from Windows, and keeps every exception inside
/// it: without memory, ArtNew and the standard containers throw std::bad_alloc. The call then ends
/// as its own failures end, with sFailed; what it had made so far, its owners have released. The
/// next call works as if nothing had happened.
template <class Result, class Body>
Result Guarded(Result sFailed, Body&& Run) noexcept {
    try {
        return std::forward<Body>(Run)();
    } catch (const std::exception&) {
        return sFailed;
    }
}

/// The same for a call that answers nothing: whether it ran to its end.
template <class Body>
bool Guarded(Body&& Run) noexcept {
    try {
        std::forward<Body>(Run)();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace Platform
