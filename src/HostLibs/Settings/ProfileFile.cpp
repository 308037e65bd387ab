/*
 * Keeps a single parsed document for each path in use and decides when the disk is read or
 * written. Read looks at the disk only after a refresh, the outermost BeginChanges does so each
 * time, and the outermost EndChanges writes. The text last seen on the disk shows both whether the
 * file has changed and whether a write is needed.
 */
#include "HostLibs/Settings/ProfileFile.h"

#include "Platform/FileSystem.h"
#include "Platform/WholeFile.h"

#include <map>

std::shared_ptr<ProfileFile> ProfileFile::Share(const std::string& sPath) {
    // Weak pointers let a file go with its last user; the sweep then removes its entry.
    static std::map<std::string, std::weak_ptr<ProfileFile>> sShared;
    std::erase_if(sShared, [](const auto& sEntry) { return sEntry.second.expired(); });

    std::shared_ptr<ProfileFile> psFile = sShared[sPath].lock();
    if (!psFile) {
        psFile = std::make_shared<ProfileFile>(sPath);
        sShared[sPath] = psFile;
    }
    return psFile;
}

const IniDocument& ProfileFile::Read() {
    // Reading again while changes are open could replace the document and lose them.
    if (nRefreshSeen != nRefreshCount && nOpenChanges == 0)
        CatchUpWithDisk();
    return sDocument;
}

IniDocument& ProfileFile::BeginChanges() {
    if (nOpenChanges == 0) {
        // Whatever can throw comes before the counters, so a failure leaves no pair open.
        CatchUpWithDisk();
        sBeforeChanges = sDocument;
    }
    ++nOpenChanges;
    ++nChangeCount;
    return sDocument;
}

bool ProfileFile::EndChanges() {
    if (nOpenChanges == 0)
        return false;
    if (nOpenChanges > 1) {
        --nOpenChanges;
        return true;
    }

    bool bWritten = false;
    try {
        std::string sText = sDocument.GetText();
        // Unchanged text counts as written without touching the file.
        bWritten = bReadable && (sText == sDiskText || Platform::ReplaceWholeFile(sPath, sText));
        if (bWritten)
            sDiskText = std::move(sText);
    } catch (...) {
        CloseChanges(true);
        throw;
    }
    CloseChanges(false);
    return bWritten;
}

void ProfileFile::AbandonChanges() noexcept {
    if (nOpenChanges == 1)
        CloseChanges(true);
    else if (nOpenChanges > 1)
        --nOpenChanges;
}

void ProfileFile::CloseChanges(bool bUndo) noexcept {
    if (bUndo && sBeforeChanges)
        sDocument = std::move(*sBeforeChanges);
    sBeforeChanges.reset();
    nOpenChanges = 0;
}

void ProfileFile::CatchUpWithDisk() {
    std::optional<std::string> sText = Platform::ReadWholeFile(sPath, Platform::PROFILE_LIMIT);
    // A missing file counts as an empty one; one that exists but gives no text keeps the old
    // document.
    if (!sText && !Platform::PathExists(sPath))
        sText.emplace();

    // While the disk is as it was, changes that could not be written stay for the next try.
    if (sText && *sText != sDiskText) {
        // Parsing comes before the move, which empties the text.
        sDocument = IniDocument(*sText);
        sDiskText = std::move(*sText);
    }
    bReadable = sText.has_value();
    nRefreshSeen = nRefreshCount;
}
