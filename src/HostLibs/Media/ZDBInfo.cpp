#include "HostLibs/Media/ZDBInfo.h"

#include "HostLibs/Media/MediaPaths.h"
#include "HostLibs/Settings/ZProf.h"

ZDBInfo::ZDBInfo(std::string _sName) : sName(std::move(_sName)) {
    ZProf sProfile;
    const std::string sSection = "Database:" + sName;
    const auto GetText = [&](const char* pszKey, const std::string& sDefault = {}) {
        return std::string(sProfile.Get(sSection.c_str(), pszKey, sDefault.c_str()));
    };

    sTag = GetText("Tag", sName);
    sCommand = GetText("Command");
    sDataPath = ResolvePath(ZProf::GetInstallDir(), GetText("DataPath", sName));
    sMediaHeader = ResolvePath(sDataPath, GetText("MediaHeader", "media.txt"));
    sTitleList = ResolvePath(sDataPath, GetText("TitleList"));
    sContentsList = ResolvePath(sDataPath, GetText("ContentsList"));
    sPLSName = ResolvePath(sDataPath, GetText("PLSName"));
    sTitleSearchPLSName = ResolvePath(sDataPath, GetText("TitleSearchPLSName"));
    sTitleSearchList = ResolvePath(sDataPath, GetText("TitleSearchTitleList"));
    lUIdBase = sProfile.GetInt(sSection.c_str(), "UIDBase", 0);
}
