#pragma once

#include "HostLibs/Files/ZCmdLine.h"
#include "Platform/Export.h"

#include <cstdint>
#include <string>

/// One database of the host, as the profile describes it. Every file name is a complete path, or
/// empty where the database has no such file.
///
/// Without memory its operations throw std::bad_alloc, as a standard container does, and nothing
/// else.
class ARTICLE_API ZDBInfo {
public:
    ZDBInfo();
    /// Reads the section "Database:<name>" of the default profile.
    explicit ZDBInfo(std::string _sName);
    ZDBInfo(const ZDBInfo&);
    ZDBInfo& operator=(const ZDBInfo&);
    ~ZDBInfo();

    [[nodiscard]] const std::string& getName() const;
    /// The short name by which commands refer to the database.
    [[nodiscard]] const std::string& getTag() const;
    [[nodiscard]] const ZCmdLine& getCmd() const;
    [[nodiscard]] const std::string& getDataPath() const;
    [[nodiscard]] const std::string& getMediaHeader() const;
    [[nodiscard]] const std::string& getTitleList() const;
    [[nodiscard]] const std::string& getContentsList() const;
    [[nodiscard]] const std::string& getPLSname() const;
    [[nodiscard]] const std::string& getTitleSrchPLSname() const;
    [[nodiscard]] const std::string& getTitleSrchTitleList() const;
    [[nodiscard]] int32_t getUIDBase() const;

    [[nodiscard]] bool ableToSearchTitles() const;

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
