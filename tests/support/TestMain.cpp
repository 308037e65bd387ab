#include "Platform/Assert.h"
#include "Platform/Sanitizer.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#if ART_ADDRESS_SANITIZER
#include <dlfcn.h>
#include <link.h>
#endif

namespace {

#if ART_ADDRESS_SANITIZER
/// A sanitizer's report ends the process at once, and the tests' folders must go all the same.
/// Each sanitizer's runtime may keep a callback of its own for that: GCC's for undefined behaviour
/// comes apart from the one for addresses. Every loaded library that can take one is given it.
void RemoveFoldersOnSanitizerDeath() {
    dl_iterate_phdr(
        [](dl_phdr_info* psLibrary, size_t, void*) {
            void* pvLibrary = dlopen(*psLibrary->dlpi_name ? psLibrary->dlpi_name : nullptr,
                                     RTLD_LAZY | RTLD_NOLOAD);
            if (!pvLibrary)
                return 0;
            using SetCallback = void (*)(void (*)());
            if (const auto pfnSet = reinterpret_cast<SetCallback>(
                    dlsym(pvLibrary, "__sanitizer_set_death_callback")))
                pfnSet(TempDir::RemoveAll);
            dlclose(pvLibrary);
            return 0;
        },
        nullptr);
}
#endif

} // namespace

int main(int nArguments, char** apszArguments) {
    testing::InitGoogleTest(&nArguments, apszArguments);
    Platform::SetAssertionHandler([](const char* pszText, const char* pszFile, int nLine) {
        ADD_FAILURE_AT(pszFile, nLine) << "Debug assertion: " << pszText;
    });
#if ART_ADDRESS_SANITIZER
    RemoveFoldersOnSanitizerDeath();
#endif
    return RUN_ALL_TESTS();
}
