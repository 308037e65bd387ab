#include "HostLibs/Media/ZMediaType.h"

#include "HostLibs/Media/ZDBConfig.h"
#include "HostLibs/Settings/ZProf.h"

namespace {

std::string ReadTypeCommand(const ZMediaDescriptor& sDescriptor, const ZDBTag* psTag) {
    ZProf sProfile;
    const char* pszKind = sDescriptor.getName().c_str();
    if (psTag) {
        const std::string sSection = "MediaTypes:" + psTag->sName;
        if (const char* pszCommand = sProfile.Get(sSection.c_str(), pszKind, nullptr))
            return pszCommand;
    }
    const bool bArticle = sDescriptor == ZMediaDescriptor::ARTICLE;
    return sProfile.Get("MediaTypes", pszKind, bArticle ? "article" : "");
}

} // namespace

ZMediaType::ZMediaType() = default;

ZMediaType::ZMediaType(const ZMediaDescriptor& _sDescriptor, ZDBTag* _psTag)
    : sDescriptor(_sDescriptor), sCommand(ReadTypeCommand(sDescriptor, _psTag)), psTag(_psTag),
      psDatabase(_psTag ? _psTag->psDatabase : nullptr) {
    std::string sUnusedValue;
    sCommand.FindFirst(sEntryName, sUnusedValue);
    sCommand.GetValue("refis", sReference);
    sCommand.GetIntValue("titlelevel", nTitleLevel);
}

ZMediaType::ZMediaType(const ZMediaType&) = default;
ZMediaType& ZMediaType::operator=(const ZMediaType&) = default;
ZMediaType::~ZMediaType() = default;

bool ZMediaType::IsValid() const {
    return psDatabase != nullptr;
}

std::string ZMediaType::GetEntryName() const {
    return sEntryName;
}

const ZMediaDescriptor& ZMediaType::getMD() const {
    return sDescriptor;
}

const ZCmdLine& ZMediaType::getCmd() const {
    return sCommand;
}

ZDBTag* ZMediaType::getDBTag() const {
    return psTag;
}

ZDBInfo* ZMediaType::getDBInfo() const {
    return psDatabase;
}

const std::string& ZMediaType::getRefIs() const {
    return sReference;
}

int ZMediaType::getTitleLevel() const {
    return nTitleLevel;
}
