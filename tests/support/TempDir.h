#pragma once

#include <string>
#include <string_view>

/// A fresh folder that is removed, with all it holds, when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    /// The path of a file in the folder; without a name, the folder's own, ending in a separator.
    [[nodiscard]] std::string GetPath(std::string_view sName = {}) const;

    /// Writes a file, making its folders as needed, and answers its path.
    std::string Write(std::string_view sName, std::string_view sBytes) const;

    /// The bytes of a file; empty when there is none.
    [[nodiscard]] std::string Read(std::string_view sName) const;

    /// Removes the folders of this process that are still there, for a process that ends without
    /// unwinding, as it does on a sanitizer's report. Where a sanitizer can call it, it allocates
    /// nothing and needs no static object, so it serves while memory fails and after exit has
    /// destroyed the statics.
    static void RemoveAll() noexcept;

private:
    std::string sFolder;
};
