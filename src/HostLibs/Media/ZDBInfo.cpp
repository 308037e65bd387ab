/*
 * Reads a database's whole profile section in the constructor and serves the stored values from
 * then on, so a later change to the profile shows only in a newly built object.
 */
#include "HostLibs/Media/ZDBInfo.h"

#include "HostLibs/Settings/ZProf.h"
#include "Platform/FileSystem.h"

using Platform::ResolvePath;

ZDBInfo::ZDBInfo() = default;

ZDBInfo::ZDBInfo(std::string _sName) : sName(std::move(_sName)) {
    ZProf sProfile;
    // Takes the name from the member, because the parameter has been moved from.
    const std::string sSection = "Database:" + sName;
    const auto GetText = [&](const char* pszKey, const std::string& sDefault = {}) {
        return std::string(sProfile.Get(sSection.c_str(), pszKey, sDefault.c_str()));
    };

    // The name stands in for a missing tag, and below for a missing data folder: "Atlas" with an
    // empty section gets the tag "Atlas" and the folder "Atlas" under the install folder.
    sTag = GetText("Tag", sName);
    sCommand = GetText("Command");
    // Must be set before the files below, which are resolved against it.
    sDataPath = ResolvePath(ZProf::GetInstallDir(), GetText("DataPath", sName));
    sMediaHeader = ResolvePath(sDataPath, GetText("MediaHeader", "media.txt"));
    // Unlike the media header, these files have no default name; ableToSearchTitles relies on a
    // missing one leaving an empty path.
    sTitleList = ResolvePath(sDataPath, GetText("TitleList"));
    sContentsList = ResolvePath(sDataPath, GetText("ContentsList"));
    sPLSName = ResolvePath(sDataPath, GetText("PLSName"));
    sTitleSearchPLSName = ResolvePath(sDataPath, GetText("TitleSearchPLSName"));
    sTitleSearchList = ResolvePath(sDataPath, GetText("TitleSearchTitleList"));
    lUIdBase = sProfile.GetInt(sSection.c_str(), "UIDBase", 0);
}

ZDBInfo::ZDBInfo(const ZDBInfo&) = default;
ZDBInfo& ZDBInfo::operator=(const ZDBInfo&) = default;
ZDBInfo::~ZDBInfo() = default;

const std::string& ZDBInfo::getName() const {
    return sName;
}

const std::string& ZDBInfo::getTag() const {
    return sTag;
}

const ZCmdLine& ZDBInfo::getCmd() const {
    return sCommand;
}

const std::string& ZDBInfo::getDataPath() const {
    return sDataPath;
}

const std::string& ZDBInfo::getMediaHeader() const {
    return sMediaHeader;
}

const std::string& ZDBInfo::getTitleList() const {
    return sTitleList;
}

const std::string& ZDBInfo::getContentsList() const {
    return sContentsList;
}

const std::string& ZDBInfo::getPLSname() const {
    return sPLSName;
}

const std::string& ZDBInfo::getTitleSrchPLSname() const {
    return sTitleSearchPLSName;
}

const std::string& ZDBInfo::getTitleSrchTitleList() const {
    return sTitleSearchList;
}

int32_t ZDBInfo::getUIDBase() const {
    return lUIdBase;
}

bool ZDBInfo::ableToSearchTitles() const {
    // Tells only that both files are configured, since neither is opened here.
    return !sTitleSearchPLSName.empty() && !sTitleSearchList.empty();
}
