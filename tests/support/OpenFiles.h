#pragma once

#include <filesystem>
#include <iterator>

/// How many files this process holds open, as the system lists them. Code that closes what it
/// opens leaves the count as it found it.
inline long CountOpenFiles() {
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
}
