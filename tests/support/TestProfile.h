#pragma once

#include "HostLibs/Files/HostPaths.h"
#include "support/TempDir.h"

#include <string_view>

/// Makes a fresh folder the program and install folder, with a default profile of the given text,
/// for as long as the object lives.
class TestProfile : public TempDir {
public:
    explicit TestProfile(std::string_view sText = {});
    ~TestProfile();
    TestProfile(const TestProfile&) = delete;
    TestProfile& operator=(const TestProfile&) = delete;

    /// Replaces the default profile; the next read sees the new text.
    void SetText(std::string_view sText) const;

private:
    HostPaths sFormerPaths = GetHostPaths();
};
