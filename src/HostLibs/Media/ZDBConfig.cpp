#include "HostLibs/Media/ZDBConfig.h"

#include "HostLibs/Files/HostPaths.h"
#include "HostLibs/Media/MediaPaths.h"
#include "HostLibs/Media/ZMediaType.h"
#include "HostLibs/Settings/ProfileFile.h"
#include "HostLibs/Settings/ZProf.h"
#include "HostLibs/Settings/ZStringParser.h"
#include "Platform/Text.h"

#include <map>
#include <tuple>

namespace {

struct Database {
    ZDBInfo sInfo;
    ZDBTag sTag;
};

/// The databases as the profile has them now. A database keeps its address from call to call.
std::vector<Database*> ReadDatabases() {
    static std::map<std::string, Database> asKnown;

    std::vector<Database*> apsListed;
    ZStringParser sNames(ZProf().Get(MEDIA_SECTION, "Databases", ""), ",");
    while (const std::string* psName = sNames.GetNext()) {
        Database& sDatabase = asKnown[Platform::ToLowerAscii(*psName)];
        // Copied rather than moved, so that unchanged strings keep the storage that callers see.
        const ZDBInfo sInfo(*psName);
        sDatabase.sInfo = sInfo;
        sDatabase.sTag.sName = sInfo.getTag();
        sDatabase.sTag.psDatabase = &sDatabase.sInfo;
        apsListed.push_back(&sDatabase);
    }
    return apsListed;
}

/// Each link of an article may ask for a tag, so the profile is read again only after a change.
const std::vector<Database*>& GetDatabases() {
    static std::vector<Database*> apsListed;
    static std::tuple<uint64_t, std::string, std::string> sReadAt;

    const uint64_t nRevision = ProfileFile::GetRevision();
    const auto sNow =
        std::tie(nRevision, GetHostPaths().sDefaultProfile, GetHostPaths().sInstallDir);
    if (sReadAt != sNow) {
        apsListed = ReadDatabases();
        sReadAt = sNow;
    }
    return apsListed;
}

} // namespace

ZDBConfig& ZDBConfig::operator=(const ZDBConfig&) = default;

std::vector<ZDBInfo*> ZDBConfig::GetAllDBs() {
    std::vector<ZDBInfo*> apsInfos;
    for (Database* psDatabase : GetDatabases())
        apsInfos.push_back(&psDatabase->sInfo);
    return apsInfos;
}

ZDBInfo* ZDBConfig::GetDB(const std::string& sName) {
    for (Database* psDatabase : GetDatabases()) {
        if (Platform::EqualsNoCase(psDatabase->sInfo.getName(), sName))
            return &psDatabase->sInfo;
    }
    return nullptr;
}

ZDBTag* ZDBConfig::GetDBTag(const std::string& sTag) {
    for (Database* psDatabase : GetDatabases()) {
        if (Platform::EqualsNoCase(psDatabase->sTag.sName, sTag))
            return &psDatabase->sTag;
    }
    return nullptr;
}

std::string ZDBConfig::GetEntryName(const ZMediaDescriptor& sDescriptor, ZDBTag* psTag) {
    return ZMediaType(sDescriptor, psTag).GetEntryName();
}
