/*
 * Checks what the library leaves in the registry, in files and in profiles, partly by reading it
 * back through plain Windows calls. The registry tests share a fixture with a key of its own; the
 * profile tests that write put a TestProfile in place first.
 */
#include "HostLibs/Files/ZFile.h"
#include "HostLibs/Settings/RegistryStateContainer.h"
#include "HostLibs/Settings/ZBookmark.h"
#include "HostLibs/Settings/ZProf.h"
#include "Platform/Win32.h"
#include "support/TestProfile.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// The process id in the path keeps test programs that run at the same time apart. The destructor
// removes the whole tree, also after a failed assertion.
class RegistryStateContainerTest : public testing::Test {
protected:
    ~RegistryStateContainerTest() override { RegDeleteTreeA(HKEY_LOCAL_MACHINE, sPath.c_str()); }

    const std::string sPath = "Software\\ArticleEngineTest" + std::to_string(GetCurrentProcessId());
};

TEST_F(RegistryStateContainerTest, KeepsLevelsAsKeys) {
    const std::string sLong(3000, 'x');
    // The temporary container is gone at the end of this statement, so everything below is read
    // through a newly opened key.
    RegistryStateContainer(sPath) << ZKey("A") << NewLevel << ZKey("Text") << sLong << EndLevel
                                  << ZKey("B") << NewLevel << EndLevel << ZKey("N") << 42;

    RegistryStateContainer sState(sPath);
    std::array<char, 8> acStored{};
    DWORD nSize = acStored.size();
    ASSERT_EQ(RegQueryValueExA(sState.GetKey(), "N", nullptr, nullptr,
                               reinterpret_cast<BYTE*>(acStored.data()), &nSize),
              ERROR_SUCCESS);
    // Numbers are stored as text with the terminating null: 42 takes three bytes. The explicit
    // length keeps that null in the expected string.
    EXPECT_EQ(std::string(acStored.data(), nSize), std::string("42\0", 3));

    std::vector<std::string> sNames;
    std::string sText;
    EXPECT_TRUE(sState.ListKeyNames(sNames));
    // Levels are listed, even the empty B, but not the value N.
    EXPECT_EQ(sNames, (std::vector<std::string>{"A", "B"}));
    sState >> ZKey("A") >> GoToLevel >> ZKey("Text") >> sText;
    EXPECT_EQ(sText, sLong);
}

TEST_F(RegistryStateContainerTest, IsSilentInALevelThatIsNotThere) {
    RegistryStateContainer sState(sPath);
    int nValue = -1;
    // Once the level is missing, writing 2 does nothing and reading sets 0 instead of leaving -1.
    sState << ZKey("N") << 1 << ZKey("Missing") << GoToLevel << ZKey("N") << 2 >> nValue;
    EXPECT_EQ(sState.GetKey(), nullptr);
    EXPECT_EQ(nValue, 0);
    // EndLevel leads back to the level where N is still 1; the name N remains current, so it need
    // not be given again.
    sState >> EndLevel >> nValue;
    EXPECT_EQ(nValue, 1);
}

TEST_F(RegistryStateContainerTest, CopiesShareTheOpenKeyButNotTheCurrentKey) {
    auto psSource = std::make_unique<RegistryStateContainer>(sPath);
    *psSource << ZKey("N") << 1;
    RegistryStateContainer sCopy(*psSource);
    // The copy must keep working after its source is gone.
    psSource.reset();

    int nUnnamed = -1;
    int nNamed = -1;
    // The first read has no name to go by, since the copy did not take over the source's current
    // "N", and gives 0.
    sCopy >> nUnnamed >> ZKey("N") >> nNamed;
    EXPECT_EQ(nUnnamed, 0);
    EXPECT_EQ(nNamed, 1);
}

TEST(WindowsFiles, ReadingPutsTheErrorModeBack) {
    const TempDir sDir;
    ZFile sFile(sDir.Write("f", "a"), ZFile::MODE_READ);
    const UINT nFormerMode = SetErrorMode(SEM_NOOPENFILEERRORBOX);
    char c = 0;
    EXPECT_EQ(sFile.Read(&c, 1), 1);
    // SetErrorMode returns the mode it replaces, so one call both checks the mode left by Read and
    // restores the former one.
    EXPECT_EQ(SetErrorMode(nFormerMode), UINT{SEM_NOOPENFILEERRORBOX});
}

// A device or a pipe may never answer or never end; a link inside an article can name one.
TEST(WindowsFiles, OpenOnlyFilesOnADiskAndNeverWait) {
    const TempDir sDir;
    const char* pszPipe = "\\\\.\\pipe\\article-engine-test";
    HANDLE hPipe =
        CreateNamedPipeA(pszPipe, PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE, 1, 0, 0, 0, nullptr);
    ASSERT_NE(hPipe, INVALID_HANDLE_VALUE);
    // Covers device names, a pipe that nobody answers, a device name with an extension inside a
    // real folder, and the folder itself. MODE_CREATE must refuse them too.
    for (const std::string& sName :
         {std::string("CON"), std::string("NUL"), std::string("COM1"), std::string("CONIN$"),
          std::string(pszPipe), sDir.GetPath() + "nul.txt", sDir.GetPath()}) {
        const DWORD nStart = GetTickCount();
        EXPECT_FALSE(ZFile(sName, ZFile::MODE_READ).IsOpen()) << sName;
        EXPECT_FALSE(ZFile(sName, ZFile::MODE_CREATE).IsOpen()) << sName;
        // Unsigned subtraction stays right when the tick count wraps. The second covers both
        // attempts.
        EXPECT_LT(GetTickCount() - nStart, 1000U) << sName;
    }
    CloseHandle(hPipe);
    // Shows that an ordinary file in the same folder does open, so the refusals above mean
    // something.
    EXPECT_TRUE(ZFile(sDir.Write("disk.txt", "a"), ZFile::MODE_READ).IsOpen());
}

TEST(WindowsProfiles, LieBesideTheProgramAtFirst) {
    const std::string sFolder = ZProf::GetExeDir();
    EXPECT_TRUE(ZFile(sFolder + "ArticleEngine.dll", ZFile::MODE_READ).IsOpen()) << sFolder;
    EXPECT_EQ(ZProf().GetIniFile(), sFolder + "ArticleEngine.ini");
}

TEST(WindowsProfiles, CanBeReadByTheSystem) {
    const TestProfile sHost;
    EXPECT_TRUE(ZProf().SetInt("Article", "UserHiliteColor", 3));
    // The default is 0, so a value that the system can't find would not pass as 3.
    EXPECT_EQ(GetPrivateProfileIntA("Article", "UserHiliteColor", 0, ZProf().GetIniFile()), 3U);
}

TEST(WindowsProfiles, AreNotReplacedWhileTheyCannotBeRead) {
    const TestProfile sHost("[S]\na=1\n");
    // Sharing nothing but deletion makes reading fail while a replacement of the file would still
    // succeed, so SetInt itself has to give up.
    HANDLE hLock = CreateFileA(ZProf().GetIniFile(), GENERIC_READ, FILE_SHARE_DELETE, nullptr,
                               OPEN_EXISTING, 0, nullptr);
    EXPECT_FALSE(ZProf().SetInt("S", "b", 2));
    CloseHandle(hLock);
    EXPECT_EQ(sHost.Read("ArticleEngine.ini"), "[S]\na=1\n");
}

TEST(WindowsBookmarks, CrossTheLibrarysBorder) {
    ZBookmarkList sList;
    sList.push_back(new ZBookmark("Name", "article uid=7"));
    // Taken before DeleteAll destroys the original, so the copy must hold its own strings.
    const ZBookmark sCopy = *sList.front();
    sList.DeleteAll();
    EXPECT_EQ(sCopy.GetMediaDescriptorString() + sCopy.GetName() + sCopy.GetCommand(),
              "xxxxNamearticle uid=7");
}

} // namespace
