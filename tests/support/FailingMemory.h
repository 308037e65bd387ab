#pragma once

#include <cstddef>
#include <new>

/// Counts every standard allocation of a program that links FailingMemory.cpp, which replaces the
/// global operator new and delete. Under the sanitizer the engine's allocator takes each of its
/// blocks from there too, so one count covers both.
[[nodiscard]] size_t GetAllocationCount();

/// While it lives, the nth allocation from now on and all that follow it fail.
class MemoryFailure {
public:
    explicit MemoryFailure(size_t nNth);
    ~MemoryFailure();
    MemoryFailure(const MemoryFailure&) = delete;
    MemoryFailure& operator=(const MemoryFailure&) = delete;
};

/// While it lives, allocations neither fail nor count, so that a test can look at what a failure
/// left without moving the point at which the next one fails.
class MemoryRespite {
public:
    MemoryRespite();
    ~MemoryRespite();
    MemoryRespite(const MemoryRespite&) = delete;
    MemoryRespite& operator=(const MemoryRespite&) = delete;

private:
    bool bWasInRespite;
};

/// Runs Prepare, and then Change with memory failing from the 1st allocation on; then the same
/// failing from the 2nd, and so on, until Change runs to its end. After each try, Check is told
/// whether it did, and from which allocation on memory failed. An exception other than
/// std::bad_alloc leaves, and fails the test.
template <class Prepare, class Change, class Check>
void FailEachAllocationOf(Prepare Ready, Change Run, Check CheckAfter) {
    for (size_t nNth = 1;; ++nNth) {
        Ready();
        bool bDone = false;
        try {
            const MemoryFailure sFailure(nNth);
            Run();
            bDone = true;
        } catch (const std::bad_alloc&) {
        }
        CheckAfter(bDone, nNth);
        if (bDone)
            return;
    }
}
