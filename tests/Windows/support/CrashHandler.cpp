// Wine swallows a crash inside a window procedure and lets the process exit 0. Every test program
// therefore ends itself at the first fault, before anything else can handle it.

#include "Platform/Win32.h"

#include <cstdio>

namespace {

constexpr DWORD SEVERITY_MASK = 0xC0000000;

LONG CALLBACK EndOnCrash(EXCEPTION_POINTERS* psException) {
    const EXCEPTION_RECORD& sRecord = *psException->ExceptionRecord;
    if ((sRecord.ExceptionCode & SEVERITY_MASK) == ERROR_SEVERITY_ERROR) {
        std::fprintf(stderr, "Crash: exception %08lX at %p\n", sRecord.ExceptionCode,
                     sRecord.ExceptionAddress);
        std::fflush(nullptr);
        TerminateProcess(GetCurrentProcess(), 3);
    }
    return EXCEPTION_CONTINUE_SEARCH;
}

[[maybe_unused]] const void* const hHandler = AddVectoredExceptionHandler(1, EndOnCrash);

} // namespace
