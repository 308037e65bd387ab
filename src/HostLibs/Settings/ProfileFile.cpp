#include "HostLibs/Settings/ProfileFile.h"

#include "Platform/FileSystem.h"
#include "Platform/WholeFile.h"

#include <map>

std::shared_ptr<ProfileFile> ProfileFile::Share(const std::string& sPath) {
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
    if (nRefreshSeen != nRefreshCount && nOpenChanges == 0)
        CatchUpWithDisk();
    return sDocument;
}

IniDocument& ProfileFile::BeginChanges() {
    ++nChangeCount;
    if (nOpenChanges++ == 0)
        CatchUpWithDisk();
    return sDocument;
}

bool ProfileFile::EndChanges() {
    if (nOpenChanges == 0)
        return false;
    if (--nOpenChanges > 0)
        return true;
    if (!bReadable)
        return false;

    std::string sText = sDocument.GetText();
    if (sText != sDiskText && !Platform::ReplaceWholeFile(sPath, sText))
        return false;
    sDiskText = std::move(sText);
    return true;
}

void ProfileFile::CatchUpWithDisk() {
    nRefreshSeen = nRefreshCount;
    std::optional<std::string> sText = Platform::ReadWholeFile(sPath);
    if (!sText && !Platform::PathExists(sPath))
        sText.emplace();
    bReadable = sText.has_value();

    // While the disk is as it was, changes that could not be written stay for the next try.
    if (sText && *sText != sDiskText) {
        sDocument = IniDocument(*sText);
        sDiskText = std::move(*sText);
    }
}
