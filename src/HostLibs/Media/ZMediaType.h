#pragma once

#include "HostLibs/Files/ZCmdLine.h"
#include "HostLibs/Media/ZMediaDescriptor.h"
#include "Platform/Export.h"

#include <string>

class ZDBInfo;
struct ZDBTag;

/// How the host shows one kind of media of one database.
class ARTICLE_API ZMediaType {
public:
    ZMediaType() = default;
    /// Reads the kind's line in the section "MediaTypes:<tag>" of the default profile, or else in
    /// "MediaTypes". The tag may be null.
    ZMediaType(ZMediaDescriptor _sDescriptor, ZDBTag* _psTag);

    [[nodiscard]] bool IsValid() const { return psDatabase != nullptr; }

    /// The first word of the host command that shows such media.
    [[nodiscard]] std::string GetEntryName() const { return sEntryName; }
    [[nodiscard]] const ZMediaDescriptor& getMD() const { return sDescriptor; }
    [[nodiscard]] const ZCmdLine& getCmd() const { return sCommand; }
    [[nodiscard]] ZDBTag* getDBTag() const { return psTag; }
    [[nodiscard]] ZDBInfo* getDBInfo() const { return psDatabase; }
    [[nodiscard]] const std::string& getRefIs() const { return sReference; }
    [[nodiscard]] int getTitleLevel() const { return nTitleLevel; }

private:
    std::string sEntryName;
    ZMediaDescriptor sDescriptor;
    ZCmdLine sCommand;
    ZDBTag* psTag = nullptr;
    ZDBInfo* psDatabase = nullptr;
    std::string sReference;
    int nTitleLevel = 0;
};
