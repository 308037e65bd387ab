/*
 * Writes a small database as files in a temporary folder and makes it known through the profile,
 * which names the data folder, the link file, the title list and the folders for bitmaps and
 * icons. The constructor enters the profile sections and starts the title index; the Add methods
 * then write content files, append lines to the index files, or do both. The destructor takes the
 * sections out again, and after it sFolder removes the files.
 */
#include "support/TestDatabase.h"

#include "HostLibs/Files/ZCmdLine.h"
#include "HostLibs/Settings/ZProf.h"

#include <fstream>

namespace {

const std::string DATABASE_SECTION = std::string("Database:") + TestDatabase::NAME;
const std::string GROUPS_SECTION = std::string("ArticleLinkGroups:") + TestDatabase::TAG;

} // namespace

TestDatabase::TestDatabase() {
    ZProf sProfile;
    sProfile.BeginChanges();
    sProfile.Set("Media", "Databases", NAME);
    sProfile.Set("Media", "Links", sFolder.GetPath("links.txt").c_str());
    sProfile.Set("Media", "Bitmaps", sFolder.GetPath("bitmaps").c_str());
    sProfile.Set("Media", "Icons", sFolder.GetPath("icons").c_str());
    sProfile.Set(DATABASE_SECTION.c_str(), "Tag", TAG);
    sProfile.Set(DATABASE_SECTION.c_str(), "DataPath", sFolder.GetPath().c_str());
    sProfile.Set(DATABASE_SECTION.c_str(), "TitleList", "titles");
    // A process reads a tag's link groups only once, so all its tests must have the same.
    sProfile.SetInt(GROUPS_SECTION.c_str(), "NumberOfGroups", 1);
    sProfile.Set(GROUPS_SECTION.c_str(), "Group1",
                 "GroupName=Maps TriggerCount=2 GroupedLinks=MAP");
    sProfile.EndChanges();

    // The TitleList entry gives this name without its extension. The first line names the columns,
    // in the order in which AddToTitleIndex writes them.
    AppendLine("titles.NMS", "uid | title");
}

TestDatabase::~TestDatabase() {
    ZProf sProfile;
    sProfile.BeginChanges();
    // Whole sections go, so an entry that a test has added to one of them goes too.
    sProfile.RemoveSection("Media");
    sProfile.RemoveSection(GROUPS_SECTION.c_str());
    sProfile.RemoveSection(DATABASE_SECTION.c_str());
    sProfile.EndChanges();
}

std::string TestDatabase::AddArticle(int32_t lUId, std::string_view sMarkup,
                                     const std::string& sTitle) {
    const std::string sId = std::to_string(lUId);
    sFolder.Write(sId + ".htm", sMarkup);

    // The uid ties this header to the command returned below. The title goes into the header only;
    // the title index gets its line from AddToTitleIndex.
    ZCmdLine sHeader("uid=" + sId + " md=ART file=" + sId + ".htm");
    if (!sTitle.empty())
        sHeader.AddParam("title", sTitle);
    AddHeader(sHeader.Get());
    return std::string("article md=ART tag=") + TAG + " uid=" + sId;
}

std::string TestDatabase::AddPicture(int32_t lUId, std::string_view sBmp) {
    const std::string sId = std::to_string(lUId);
    // "padding" is 7 bytes long, which is the offset given in the header. Change the two together.
    sFolder.Write(sId + ".dat", "padding" + std::string(sBmp));
    AddHeader("uid=" + sId + " md=PIC offset=7 file=" + sId + ".dat");
    return "md=PIC uid=" + sId;
}

void TestDatabase::AddHeader(std::string_view sLine) {
    AppendLine("media.txt", sLine);
}

void TestDatabase::AddToTitleIndex(int32_t lUId, const std::string& sTitle) {
    AppendLine("titles.NMS", std::to_string(lUId) + " | " + sTitle);
}

void TestDatabase::AddLink(int32_t lArticleId, const std::string& sKey, const std::string& sName,
                           const std::string& sCommand, const std::string& sDescriptor) {
    ZCmdLine sLink("uid=" + std::to_string(lArticleId));
    sLink.AddParam("key", sKey);
    sLink.AddParam("md", sDescriptor);
    sLink.AddParam("name", sName);
    sLink.AddParam("cmd", sCommand);
    AppendLine("links.txt", sLink.Get());
}

void TestDatabase::AddBitmap(const std::string& sName, std::string_view sBmp) {
    sFolder.Write("bitmaps/" + sName + ".bmp", sBmp);
}

void TestDatabase::AddIcon(const std::string& sName, std::string_view sBmp) {
    sFolder.Write("icons/" + sName + ".bmp", sBmp);
}

void TestDatabase::AppendLine(std::string_view sFile, std::string_view sLine) {
    // Append mode creates the file at its first line, and binary mode keeps the line end as
    // written. The temporary stream closes at the end of the statement, so the line can be read
    // once the method returns.
    std::ofstream(sFolder.GetPath(sFile), std::ios::binary | std::ios::app) << sLine << "\r\n";
}
