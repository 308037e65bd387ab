#pragma once

#include "HostLibs/Files/ZCmdLine.h"
#include "Platform/Export.h"

#include <cstdint>
#include <string>

/// One database of the host, as the profile describes it. Every file name is a complete path, or
/// empty where the database has no such file.
class ARTICLE_API ZDBInfo {
public:
    ZDBInfo() = default;
    /// Reads the section "Database:<name>" of the default profile.
    explicit ZDBInfo(std::string _sName);

    [[nodiscard]] const std::string& getName() const { return sName; }
    /// The short name by which commands refer to the database.
    [[nodiscard]] const std::string& getTag() const { return sTag; }
    [[nodiscard]] const ZCmdLine& getCmd() const { return sCommand; }
    [[nodiscard]] const std::string& getDataPath() const { return sDataPath; }
    [[nodiscard]] const std::string& getMediaHeader() const { return sMediaHeader; }
    [[nodiscard]] const std::string& getTitleList() const { return sTitleList; }
    [[nodiscard]] const std::string& getContentsList() const { return sContentsList; }
    [[nodiscard]] const std::string& getPLSname() const { return sPLSName; }
    [[nodiscard]] const std::string& getTitleSrchPLSname() const { return sTitleSearchPLSName; }
    [[nodiscard]] const std::string& getTitleSrchTitleList() const { return sTitleSearchList; }
    [[nodiscard]] int32_t getUIDBase() const { return lUIdBase; }

    [[nodiscard]] bool ableToSearchTitles() const {
        return !sTitleSearchPLSName.empty() && !sTitleSearchList.empty();
    }

private:
    std::string sName;
    std::string sTag;
    ZCmdLine sCommand;
    std::string sDataPath;
    std::string sMediaHeader;
    std::string sTitleList;
    std::string sContentsList;
    std::string sPLSName;
    std::string sTitleSearchPLSName;
    std::string sTitleSearchList;
    int32_t lUIdBase = 0;
};
