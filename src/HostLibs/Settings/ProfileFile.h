#pragma once

#include "HostLibs/Settings/IniDocument.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

/// The parsed copy of one profile on the disk, shared by every ZProf on that path.
///
/// A change on the disk is found by comparing bytes: time stamps are too coarse to tell two quick
/// writes apart.
class ProfileFile {
public:
    /// One pair of changes: End writes, and a pair left without End is abandoned.
    class Changes {
    public:
        explicit Changes(ProfileFile& _sFile) : sFile(_sFile), sDocument(sFile.BeginChanges()) {}
        Changes(const Changes&) = delete;
        Changes& operator=(const Changes&) = delete;
        ~Changes() {
            if (!bEnded)
                sFile.AbandonChanges();
        }

        [[nodiscard]] IniDocument& GetDocument() const { return sDocument; }
        bool End() {
            bEnded = true;
            return sFile.EndChanges();
        }

    private:
        ProfileFile& sFile;
        IniDocument& sDocument;
        bool bEnded = false;
    };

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
    /// document to be changed. Pairs may nest; the outermost end writes the file. Without memory
    /// BeginChanges throws std::bad_alloc and opens nothing.
    IniDocument& BeginChanges();

    /// False when the file could not be written; the changes stay, for the next write to take.
    /// Without memory it throws std::bad_alloc, and the outermost pair's changes are undone.
    bool EndChanges();

    /// Ends a pair that failed, without memory: at the outermost end the document is again what
    /// it was at the first BeginChanges, and nothing is written.
    void AbandonChanges() noexcept;

private:
    void CatchUpWithDisk();
    void CloseChanges(bool bUndo) noexcept;

    static inline uint64_t nRefreshCount = 1;
    static inline uint64_t nChangeCount = 0;

    std::string sPath;
    IniDocument sDocument;
    std::optional<IniDocument> sBeforeChanges; ///< While changes are open.
    std::string sDiskText; ///< What the file held when it was last read or written.
    bool bReadable = true; ///< A file that is there but cannot be read must not be replaced.
    uint64_t nRefreshSeen = 0;
    uint32_t nOpenChanges = 0;
};
