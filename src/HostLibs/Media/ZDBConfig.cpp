#include "HostLibs/Media/ZDBConfig.h"

#include "HostLibs/Media/MediaPaths.h"
#include "HostLibs/Media/ZMediaType.h"
#include "HostLibs/Settings/ZProf.h"
#include "HostLibs/Settings/ZStringParser.h"
#include "Platform/Text.h"

#include <map>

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

} // namespace

ZDBConfig& ZDBConfig::operator=(const ZDBConfig&) = default;

std::vector<ZDBInfo*> ZDBConfig::GetAllDBs() {
    std::vector<ZDBInfo*> apsInfos;
    for (Database* psDatabase : ReadDatabases())
        apsInfos.push_back(&psDatabase->sInfo);
    return apsInfos;
}

ZDBInfo* ZDBConfig::GetDB(const std::string& sName) {
    for (Database* psDatabase : ReadDatabases()) {
        if (Platform::EqualsNoCase(psDatabase->sInfo.getName(), sName))
            return &psDatabase->sInfo;
    }
    return nullptr;
}

ZDBTag* ZDBConfig::GetDBTag(const std::string& sTag) {
    for (Database* psDatabase : ReadDatabases()) {
        if (Platform::EqualsNoCase(psDatabase->sTag.sName, sTag))
            return &psDatabase->sTag;
    }
    return nullptr;
}

std::string ZDBConfig::GetEntryName(const ZMediaDescriptor& sDescriptor, ZDBTag* psTag) {
    return ZMediaType(sDescriptor, psTag).GetEntryName();
}
