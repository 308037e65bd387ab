#include "Platform/Assert.h"

#include <gtest/gtest.h>

int main(int nArguments, char** apszArguments) {
    testing::InitGoogleTest(&nArguments, apszArguments);
    Platform::SetAssertionHandler([](const char* pszText, const char* pszFile, int nLine) {
        ADD_FAILURE_AT(pszFile, nLine) << "Debug assertion: " << pszText;
    });
    return RUN_ALL_TESTS();
}
