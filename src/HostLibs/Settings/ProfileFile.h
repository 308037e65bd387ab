#pragma once

#include "HostLibs/Settings/IniDocument.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

/// The parsed copy of one profile on the disk, shared by every ZProf on that path.
///
/// A change on the disk is found by comparing bytes: time stamps are too coarse to tell two quick
/// writes apart.
class ProfileFile {
public:
    explicit ProfileFile(std::string _sPath) : sPath(std::move(_sPath)) {}

    /// The copy that others hold of this path, or a new one. Nothing is read yet.
    [[nodiscard]] static std::shared_ptr<ProfileFile> Share(const std::string& sPath);

    /// Makes every copy compare itself with the disk before it is read again.
    static void RefreshAll() { ++nRefreshCount; }

    /// Stays the same for as long as no profile is changed or refreshed.
    [[nodiscard]] static uint64_t GetRevision() { return nRefreshCount + nChangeCount; }

    [[nodiscard]] const std::string& GetPath() const { return sPath; }
    [[nodiscard]] const IniDocument& Read();

    /// Takes in what others have written, so that a change does not undo theirs, and gives the
    /// document to be changed. Pairs may nest; the outermost end writes the file.
    IniDocument& BeginChanges();
    bool EndChanges();

private:
    void CatchUpWithDisk();

    static inline uint64_t nRefreshCount = 1;
    static inline uint64_t nChangeCount = 0;

    std::string sPath;
    IniDocument sDocument;
    std::string sDiskText; ///< What the file held when it was last read or written.
    bool bReadable = true; ///< A file that is there but cannot be read must not be replaced.
    uint64_t nRefreshSeen = 0;
    uint32_t nOpenChanges = 0;
};
