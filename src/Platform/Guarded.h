#pragma once

#include "Platform/Assert.h"

#include <exception>
#include <new>
#include <utility>

namespace Platform {

/// Tells of an exception that a guard has stopped, from inside its catch block. Running out of
/// memory is a failure that the library expects and answers, so std::bad_alloc passes without a
/// word. Any other exception is a fault of the library, such as std::out_of_range from an at():
/// it is reported through the debug assertion, with its text, before it is stopped all the same.
inline void ReportStoppedException() noexcept {
    try {
        throw;
    } catch (const std::bad_alloc&) {
    } catch (const std::exception& sException) {
        ART_FAIL(sException.what());
    } catch (...) {
        ART_FAIL("an exception that is no std::exception");
    }
}

/// Runs a call into the library, from the host or from Windows, and keeps every exception inside
/// it: without memory, ArtNew and the standard containers throw std::bad_alloc. The call then ends
/// as its own failures end, with sFailed; what it had made so far, its owners have released. What
/// is stopped, and what is reported, ReportStoppedException says.
template <class Result, class Body>
Result Guarded(Result sFailed, Body&& Run) noexcept {
    try {
        return std::forward<Body>(Run)();
    } catch (...) {
        ReportStoppedException();
        return sFailed;
    }
}

/// The same for a call that answers nothing: whether it ran to its end.
template <class Body>
bool Guarded(Body&& Run) noexcept {
    try {
        std::forward<Body>(Run)();
        return true;
    } catch (...) {
        ReportStoppedException();
        return false;
    }
}

} // namespace Platform
