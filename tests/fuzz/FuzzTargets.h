#pragma once

#include <span>
#include <string_view>

/// A way into the engine that takes any bytes. It must not crash, hang, leak or trip an assertion.
struct FuzzTarget {
    std::string_view sName;
    void (*psRun)(std::string_view sInput);
};

[[nodiscard]] std::span<const FuzzTarget> GetFuzzTargets();
/// Null for an unknown name.
[[nodiscard]] const FuzzTarget* FindFuzzTarget(std::string_view sName);
