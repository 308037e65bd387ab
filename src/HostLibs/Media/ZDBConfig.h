#pragma once

#include "HostLibs/Media/ZDBInfo.h"
#include "HostLibs/Media/ZMediaDescriptor.h"
#include "Platform/Export.h"

#include <string>
#include <vector>

/// The short name of a database, as commands carry it under the key "tag".
struct ZDBTag {
    std::string sName;
    ZDBInfo* psDatabase = nullptr;
};

/// The databases that the default profile lists. Names and tags match without regard to case.
/// The records belong to the library and stay where they are while it is loaded.
///
/// Without memory its operations throw std::bad_alloc, as a standard container does, and nothing
/// else.
class ARTICLE_API ZDBConfig {
public:
    ZDBConfig() = default;
    ZDBConfig(const ZDBConfig&) = default;
    ZDBConfig& operator=(const ZDBConfig&);

    /// In the order of the profile.
    [[nodiscard]] static std::vector<ZDBInfo*> GetAllDBs();
    /// Null for an unknown name.
    [[nodiscard]] static ZDBInfo* GetDB(const std::string& sName);
    /// Null for an unknown tag.
    [[nodiscard]] static ZDBTag* GetDBTag(const std::string& sTag);
    /// The first word of the host command that shows that kind of media: "article" for articles
    /// unless the profile says otherwise, empty for a kind it doesn't list. The tag may be null.
    [[nodiscard]] static std::string GetEntryName(const ZMediaDescriptor& sDescriptor,
                                                  ZDBTag* psTag);
};
