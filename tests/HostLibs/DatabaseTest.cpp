/*
 * Checks the way from a command string to stored media, and the indexes, links, bitmaps and icons
 * around it. The fixture sets up a temporary profile and a test database, and each test adds the
 * headers, files or index rows it needs before it asks for them. A command is first turned into a
 * location, the location leads to a header, and the header gives the file and the stretch to read.
 * Databases are found through the profile, so a change to it takes effect in later lookups.
 */
#include "HostLibs/Bitmaps/Zdib.h"
#include "HostLibs/Links/ZLink.h"
#include "HostLibs/Media/ZDBConfig.h"
#include "HostLibs/Media/ZMediaFinder.h"
#include "HostLibs/Media/ZMediaHdr96Rdr.h"
#include "HostLibs/Media/ZMediaLocation.h"
#include "HostLibs/Media/ZMediaType.h"
#include "HostLibs/Settings/ZProf.h"
#include "HostLibs/WindowUtils/ZIcon.h"
#include "Platform/WholeFile.h"
#include "support/BmpWriter.h"
#include "support/TestDatabase.h"
#include "support/TestProfile.h"

#include <gtest/gtest.h>

namespace {

class Database : public testing::Test {
protected:
    static std::unique_ptr<ZMediaLocation> Locate(const std::string& sCommand) {
        return locateMedia(ZCmdLine(sCommand));
    }

    /// What a reader of the located media gets, to whom a size of 0 means "up to the end".
    static std::string Fetch(const std::string& sCommand) {
        // Each stage that fails returns its own words, so a case can state how far it expects to
        // get.
        const auto psLocation = Locate(sCommand);
        if (!psLocation)
            return "not located";
        const ZMediaHdr96Rdr sHeader(psLocation->sHeaderFile.c_str(), psLocation->lHeaderOffset);
        if (!sHeader.isOk())
            return "bad header";
        std::string sFile;
        long lOffset = 0;
        if (!sHeader.getMediaStorageLocation(sFile, lOffset))
            return "not stored";
        const size_t nSize = sHeader.getMediaSize();
        return Platform::ReadWholeFile(sFile, UINT64_MAX)
            ->substr(lOffset, nSize ? nSize : std::string::npos);
    }

    // Declared first, so the profile is there while the database is set up and is removed after
    // it.
    TestProfile sHost;
    TestDatabase sDatabase;
};

TEST_F(Database, LocatesMediaByIdKindAndDatabase) {
    // The entries are meant to mislead a loose search: a line turned into a comment, a title that
    // contains 25, and a picture with the same ID as the article.
    sDatabase.AddHeader("; uid=25 file=remark.htm");
    sDatabase.AddArticle(257, "tides", "Chapter 25");
    sDatabase.AddPicture(25, "picture");
    sDatabase.AddArticle(25, "moon");
    // Atlas comes first in the list, so a command that names no database finds its entry 25,
    // "map", and not "moon".
    ZProf().Set("Media", "Databases", "Atlas, TestBase");
    sHost.Write("Atlas/media.txt", "uid=25 file=maps/25.htm");
    sHost.Write("Atlas/maps/25.htm", "map");

    const struct {
        const char* pszCommand;
        const char* pszExpected;
    } asCases[] = {
        {"article uid=25 tag=TST", "moon"},
        {"article uid=25 db=testbase", "moon"},
        {"article uid=25 tag=Atlas", "map"},
        {"article uid=25", "map"},
        {"md=PIC uid=25", "picture"},
        {"article uid=0 seqnum=1", "tides"},
        {"article uid=2", "not located"},
        {"article uid=257 md=art", "not located"},
        {"article uid=257 tag=Atlas", "not located"},
        {"article uid=257 tag=unknown", "not located"},
        {"article", "not located"},
    };
    for (const auto& sCase : asCases)
        EXPECT_EQ(Fetch(sCase.pszCommand), sCase.pszExpected) << sCase.pszCommand;

    // The location reports the database's own tag and name. An anchor in the command does not make
    // two locations differ.
    const auto psById = locateMediaByUID(TestDatabase::NAME, "ART", 25);
    ASSERT_TRUE(psById);
    EXPECT_EQ(psById->sTag, TestDatabase::TAG);
    EXPECT_EQ(psById->sDatabase, TestDatabase::NAME);
    EXPECT_EQ(*psById, *Locate("uid=25 tag=tst anchor=phases"));
    EXPECT_NE(*psById, *Locate("uid=25 tag=Atlas"));
    EXPECT_FALSE(locateMediaByUID("Unknown", "ART", 25));
}

TEST_F(Database, FollowsTheProfileAsItChanges) {
    const ZDBInfo* psDatabase = ZDBConfig::GetDB(TestDatabase::NAME);
    ZProf().Set("Media", "Databases", "Atlas, TestBase");
    // The same pointer comes back after the list has changed, so an entry that stays listed keeps
    // its object.
    EXPECT_EQ(ZDBConfig::GetAllDBs().at(1), psDatabase);

    // This replaces the whole profile, so databases that are no longer listed disappear.
    sHost.SetText("[Media]\nDatabases=Globe\n");
    EXPECT_EQ(ZDBConfig::GetDB("Atlas"), nullptr);
    EXPECT_EQ(ZDBConfig::GetDB("Globe")->getDataPath(), sHost.GetPath("Globe"));

    // A second profile takes the place of the first while it exists, and it lists no databases.
    const TestProfile sOtherHost;
    EXPECT_TRUE(ZDBConfig::GetAllDBs().empty());
}

TEST_F(Database, ChecksEachStretchAgainstItsFile) {
    // The file has 11 bytes, so offset 5 with size 7 would end at 12 and is refused, as is offset
    // 12. Fetch reads up to the end for a size of 0, so the case with size=0 gives an empty text
    // only if the location it gets is at the end of its file.
    sDatabase.GetFolder().Write("pack", "firstsecond");
    const struct {
        const char* pszFields;
        const char* pszExpected;
    } asCases[] = {
        {"file=pack size=5", "first"},         {"file=pack offset=5", "second"},
        {"file=pack offset=5 size=0", ""},     {"file=pack offset=5 size=7", "not stored"},
        {"file=pack offset=12", "not stored"}, {"file=pack offset=-1", "not stored"},
        {"file=pack size=-1", "not stored"},   {"file=missing", "not stored"},
        {"title=fileless", "bad header"},
    };
    int32_t lUId = 0;
    for (const auto& sCase : asCases) {
        // The same string opens the header line and serves as the command that looks it up.
        const std::string sId = "uid=" + std::to_string(++lUId) + " ";
        sDatabase.AddHeader(sId + sCase.pszFields);
        EXPECT_EQ(Fetch(sId), sCase.pszExpected) << sCase.pszFields;
    }
}

TEST_F(Database, ReadsAHeaderOnlyWhereThereIsOne) {
    // A title of more than 2000 characters must come back whole, with its markup.
    const std::string sTitle = "<I>Long</I> " + std::string(2000, 'x');
    const auto psLocation = Locate(sDatabase.AddArticle(1, "text", sTitle));
    ZFile sFile(psLocation->sHeaderFile, ZFile::MODE_READ);
    EXPECT_EQ(ZMediaHdr96Rdr(&sFile, psLocation->lHeaderOffset).getTitle()->sText, sTitle);

    // The offsets lie before the file, at a place where no header starts, and far past the end.
    // They all use the same open file.
    for (const int32_t lOffset : {-1, 2, 1'000'000})
        EXPECT_FALSE(ZMediaHdr96Rdr(&sFile, lOffset).isOk()) << lOffset;
    EXPECT_FALSE(ZMediaHdr96Rdr("", 0).isOk());
    EXPECT_FALSE(ZMediaHdr96Rdr().getTitle());
}

TEST_F(Database, NamesTheEntryOfAKindOfMedia) {
    ZProf sProfile;
    sProfile.Set("MediaTypes", "PIC", "picture titlelevel=2");
    // The section for one tag goes before the general one, so PIC is "plate" with the tag and
    // "picture" without it.
    sProfile.Set("MediaTypes:tst", "PIC", "plate");
    ZDBTag* psTag = ZDBConfig::GetDBTag(TestDatabase::TAG);

    EXPECT_EQ(ZDBConfig::GetEntryName("ART", psTag), "article");
    EXPECT_EQ(ZDBConfig::GetEntryName("PIC", psTag), "plate");
    EXPECT_EQ(ZDBConfig::GetEntryName("PIC", nullptr), "picture");
    EXPECT_EQ(ZDBConfig::GetEntryName("MAP", psTag), "");
    EXPECT_EQ(ZMediaType("PIC", nullptr).getTitleLevel(), 2);
    EXPECT_EQ(ZMediaType("PIC", psTag).getDBInfo(), ZDBConfig::GetDB(TestDatabase::NAME));
}

TEST_F(Database, SearchesTheTitleIndex) {
    sDatabase.AddToTitleIndex(513, "Tide tables");
    sDatabase.AddToTitleIndex(7, "Moon");
    sDatabase.AddToTitleIndex(9, "Tide");
    std::string sPath = ZDBConfig::GetDB(TestDatabase::NAME)->getTitleList();
    ASSERT_TRUE(ZFile::BuildPath(sPath, "NMS"));

    ZEnhancedMediaFinder sFinder;
    // No path has been set yet, so there is nothing to open.
    EXPECT_FALSE(sFinder.openFiles());
    ASSERT_TRUE(sFinder.init(sPath));
    EXPECT_EQ(sFinder.getTitle(), nullptr);
    EXPECT_TRUE(sFinder.searchRef(7));
    // A search that finds nothing leaves the finder on the entry found before, here Moon.
    EXPECT_FALSE(sFinder.searchRef(8));
    EXPECT_STREQ(sFinder.getTitle(), "Moon");
    EXPECT_EQ(sFinder.getAnchor(), nullptr);

    LONG lMatches = 0;
    // This search also counts titles that merely begin with the text, hence two matches, while
    // searchExact wants the whole title. Both ignore case.
    EXPECT_EQ(sFinder.search("TIDE", 0, lMatches), 0);
    EXPECT_EQ(lMatches, 2);
    EXPECT_EQ(sFinder.searchExact("tide"), 2);
    EXPECT_TRUE(sFinder.searchSID(2));

    // The copy needs its own open file and position, because closing the source must not affect
    // it.
    ZEnhancedMediaFinder sCopy = sFinder;
    sFinder.closeFiles();
    EXPECT_EQ(sFinder.getTitle(), nullptr);
    EXPECT_STREQ(sCopy.getTitle(), "Tide tables");
}

TEST_F(Database, TakesTheIndexColumnsFromItsFirstLine) {
    ZEnhancedMediaFinder sFinder;
    const TempDir& sFolder = sDatabase.GetFolder();
    // A line starting with a semicolon is skipped, and the next one names the columns. The row
    // stops before Tag, which then reads as empty.
    ASSERT_TRUE(sFinder.init(sFolder.Write("a.NMS", "; Maps\nTitle|UID|Anchor|Tag\nCape|4|south")));
    ASSERT_TRUE(sFinder.searchRef(4));
    EXPECT_STREQ(sFinder.getAnchor(), "south");
    EXPECT_STREQ(sFinder.getDbTag(), "");

    EXPECT_FALSE(sFinder.init(sFolder.Write("b.NMS", "4|Cape")));
    EXPECT_FALSE(sFinder.init(sFolder.Write("c.NMS", "")));
    EXPECT_FALSE(sFinder.init(sFolder.GetPath("missing")));
    // Entry 4 was found in the first index, so this shows that a failed init does not leave the
    // old index in use.
    EXPECT_FALSE(sFinder.searchRef(4));
}

TEST_F(Database, GivesAnArticlesLinksInOrder) {
    ZLinkCollection sLinks(1);
    EXPECT_FALSE(GetAllLinks(1, sLinks));
    EXPECT_TRUE(sLinks.empty());

    sDatabase.AddLink(1, "top thumb=[IMG TXRSRC=moon]", "The Moon", "picture uid=11", "PIC");
    // The article ID 11 begins with the digit 1 but must not be taken for article 1.
    sDatabase.AddLink(11, "top", "Elsewhere", "article uid=1");
    sDatabase.AddLink(1, "end", "Tides", "article uid=2");
    ASSERT_TRUE(GetAllLinks(1, sLinks));
    ASSERT_EQ(sLinks.size(), 2U);
    EXPECT_EQ(sLinks[0].GetKey(), "top thumb=[IMG TXRSRC=moon]");
    EXPECT_EQ(sLinks[0].GetName(), "The Moon");
    EXPECT_EQ(sLinks[0].GetMediaDescriptor(), "PIC");
    EXPECT_EQ(sLinks[1].GetCommandString(), "article uid=2");
    EXPECT_TRUE(sLinks[0] > sLinks[1] && sLinks[1] < sLinks[0] && sLinks[0] != sLinks[1]);
    // A link is not greater than its own copy, so the order is strict.
    EXPECT_FALSE(sLinks[0] > ZLink(sLinks[0]));
}

TEST_F(Database, FindsBitmapsByNameInsideTheirFolderOnly) {
    sDatabase.AddBitmap("moon", MakeBmp(3, 2));
    sDatabase.AddBitmap("torn", "BM");
    // This is a good bitmap that really exists outside the bitmap folder, so "../outside" can be
    // refused only for its name.
    sDatabase.GetFolder().Write("outside.bmp", MakeBmp(3, 2));

    EXPECT_EQ(getBitmap("moon")->width(), 3);
    for (const char* pszName : {"torn", "sun", "", "../outside"})
        EXPECT_FALSE(getBitmap(pszName)) << pszName;
}

TEST_F(Database, FindsALinksIconByKindThenByCommand) {
    // No icon has been added yet, not even the default one.
    EXPECT_EQ(ZIcon::Find("article md=ART uid=1"), nullptr);
    sDatabase.AddIcon("pic", MakeBmp(4, 4));
    sDatabase.AddIcon("pic-large", MakeBmp(8, 6));
    sDatabase.AddIcon("article", MakeBmp(5, 5));
    sDatabase.AddIcon("default", MakeBmp(2, 2));

    // The kind is taken from the group itself and not from the MD nested inside the brackets.
    EXPECT_EQ(ZIcon::Find("TXRGroup Count=1 MD=PIC I1=[CMD=[md=ART]]")->GetKey(), "pic");
    // There is no icon for ART, so the first word of the command is tried next.
    EXPECT_EQ(ZIcon::Find("article md=ART uid=1")->GetKey(), "article");
    // The kind would lead to a real icon if it were used as a path, but it must fall through to
    // the default.
    EXPECT_EQ(ZIcon::Find("sound md=../icons/pic")->GetKey(), "default");
    EXPECT_EQ(ZIcon::Find("x md=PIC")->GetSize(ZIcon::SizeKind::LARGE).cy, 6);
    // No large version of this icon exists, so the normal one of width 5 stands in.
    EXPECT_EQ(ZIcon::Find("article")->GetSize(ZIcon::SizeKind::LARGE).cx, 5);
}

} // namespace
