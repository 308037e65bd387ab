#pragma once

#include "HostLibs/Files/ZCmdLine.h"
#include "HostLibs/Media/ZMediaDescriptor.h"
#include "Platform/Export.h"

#include <string>

class ZDBInfo;
struct ZDBTag;

/// How the host shows one kind of media of one database.
///
/// Without memory its operations throw std::bad_alloc, as a standard container does, and nothing
/// else.
class ARTICLE_API ZMediaType {
public:
    ZMediaType();
    /// Reads the kind's line in the section "MediaTypes:<tag>" of the default profile, or else in
    /// "MediaTypes". The tag may be null.
    ZMediaType(const ZMediaDescriptor& _sDescriptor, ZDBTag* _psTag);
    ZMediaType(const ZMediaType&);
    ZMediaType& operator=(const ZMediaType&);
    ~ZMediaType();

    [[nodiscard]] bool IsValid() const;

    /// The first word of the host command that shows such media.
    [[nodiscard]] std::string GetEntryName() const;
    [[nodiscard]] const ZMediaDescriptor& getMD() const;
    [[nodiscard]] const ZCmdLine& getCmd() const;
    [[nodiscard]] ZDBTag* getDBTag() const;
    [[nodiscard]] ZDBInfo* getDBInfo() const;
    [[nodiscard]] const std::string& getRefIs() const;
    [[nodiscard]] int getTitleLevel() const;

private:
    std::string sEntryName;
    ZMediaDescriptor sDescriptor;
    ZCmdLine sCommand;
    ZDBTag* psTag = nullptr;
    ZDBInfo* psDatabase = nullptr;
    std::string sReference;
    int nTitleLevel = 0;
};
