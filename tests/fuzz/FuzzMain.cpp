// The entry points of libFuzzer. The environment variable FUZZ_TARGET names the target.

#include "Platform/Assert.h"
#include "Platform/Text.h"
#include "fuzz/FuzzTargets.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Set once by LLVMFuzzerInitialize, which ends the process rather than leave it null.
const FuzzTarget* psTarget = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*pnArguments*/, char*** /*papszArguments*/) {
    psTarget = FindFuzzTarget(Platform::ViewOf(std::getenv("FUZZ_TARGET")));
    if (!psTarget) {
        std::fputs("FUZZ_TARGET names no target\n", stderr);
        std::exit(EXIT_FAILURE);
    }
    // Aborting makes libFuzzer report a failed assertion as a crash and keep the input that caused
    // it.
    Platform::SetAssertionHandler([](const char* pszText, const char* pszFile, int nLine) {
        std::fprintf(stderr, "%s:%d: assertion failed: %s\n", pszFile, nLine, pszText);
        std::abort();
    });
    return 0;
}

// The bytes have no terminating null, so they are passed on with their length.
extern "C" int LLVMFuzzerTestOneInput(const char* pacInput, size_t nSize) {
    psTarget->psRun({pacInput, nSize});
    return 0;
}
