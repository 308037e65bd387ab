#pragma once

#include "Platform/Assert.h"

/// While it lives, debug assertions are counted instead of failing the test.
class AssertionCounter {
public:
    AssertionCounter() { nCount = 0; }
    ~AssertionCounter() { Platform::SetAssertionHandler(psPrevious); }
    AssertionCounter(const AssertionCounter&) = delete;
    AssertionCounter& operator=(const AssertionCounter&) = delete;

    [[nodiscard]] int GetCount() const { return nCount; }

private:
    static inline int nCount = 0;
    Platform::AssertionHandler psPrevious =
        Platform::SetAssertionHandler([](const char*, const char*, int) { ++nCount; });
};
