#pragma once

#include "support/TempDir.h"

#include <cstdint>
#include <string>
#include <string_view>

/// A small database on disk, entered in the default profile while the object lives. Make a
/// TestProfile first, so that the profile is the test's own. Two or more MAP links at one label
/// form the group "Maps".
class TestDatabase {
public:
    static constexpr const char* NAME = "TestBase";
    static constexpr const char* TAG = "tst";

    TestDatabase();
    ~TestDatabase();

    /// Answers the command that opens the article. An empty title leaves the header without one.
    std::string AddArticle(int32_t lUId, std::string_view sMarkup, const std::string& sTitle = {});
    /// Stores the picture behind other bytes, and answers its source for TXRSRC.
    std::string AddPicture(int32_t lUId, std::string_view sBmp);
    /// A line of the media-header file, as it stands.
    void AddHeader(std::string_view sLine);
    void AddToTitleIndex(int32_t lUId, const std::string& sTitle);

    /// sKey is the label, then any parameters, such as "intro thumb=[IMG TXRSRC=moon]".
    void AddLink(int32_t lArticleId, const std::string& sKey, const std::string& sName,
                 const std::string& sCommand, const std::string& sDescriptor = "ART");

    /// A picture for getBitmap.
    void AddBitmap(const std::string& sName, std::string_view sBmp);
    /// sName is in lower case, such as "art", "art-large" or "default".
    void AddIcon(const std::string& sName, std::string_view sBmp);

    [[nodiscard]] const TempDir& GetFolder() const { return sFolder; }

private:
    void AppendLine(std::string_view sFile, std::string_view sLine);

    TempDir sFolder;
};
