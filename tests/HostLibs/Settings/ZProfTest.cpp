/*
 * Tests reading and writing of INI profiles through ZProf and ZProfile. Lookups answer from a copy
 * in memory that separate ZProf objects share, until Refresh drops it, whereas a write takes in
 * the file's current text and changes just the lines concerned. The tests therefore compare both
 * the values returned and the exact bytes on disk.
 */
#include "HostLibs/Settings/ZProf.h"
#include "support/TestProfile.h"

#include <gtest/gtest.h>

namespace {

TEST(ZProf, ReadsValuesAmongForeignLines) {
    const std::string sLong(5000, 'x');
    // Mixes a byte order mark, both kinds of line end, a line without an equals sign and a section
    // that comes twice. The two Article sections count as one, so Long is found in the second,
    // while the first Twice wins with 1.
    const TestProfile sHost(
        "\xEF\xBB\xBF[First]\nk=1\n[Style]\nGroup:Default\n"
        "  [ Article ] a remark\r\n; Hidden=1\r\n  Spaced Key\t=  a = b ; c \r\n"
        "Quoted=\"a [b]\"\nTwice=1\nTwice=2\nEmpty=\n"
        "[ARTICLE]\nTwice=3\nLong=" +
        sLong);
    const std::pair<const char*, std::string> asCases[] = {
        {"spaced key", "a = b ; c"},
        {"Quoted", "\"a [b]\""},
        {"Twice", "1"},
        {"Empty", ""},
        {"Long", sLong},
        {"Hidden", "none"},
        {"; Hidden", "none"},
        {"k", "none"},
    };
    ZProf sProfile;
    for (const auto& [pszKey, sExpected] : asCases)
        EXPECT_EQ(sProfile.Get("article", pszKey, "none"), sExpected) << pszKey;
    // With a null default the caller can tell an absent key from an empty value.
    EXPECT_STREQ(sProfile.Get("First", "k", nullptr), "1");
    EXPECT_EQ(sProfile.Get("First", "absent", nullptr), nullptr);
    EXPECT_EQ(sProfile.GetSectionNames(), (std::vector<std::string>{"First", "Style", "Article"}));
}

TEST(ZProf, ReadsNumbersAndTruthValues) {
    // Numbers are read as far as they go, so "8.5 ; inches" gives 8 and 8.5. A truth word must be
    // whole: only starts with on but is false. An empty value yields the default, unlike in Get,
    // which returns it as empty.
    const struct {
        std::string sValue;
        int nInt;
        float fFloat;
        bool bBool;
    } asCases[] = {
        {"8.5 ; inches", 8, 8.5F, true},
        {"-3", -3, -3, true},
        {"0", 0, 0, false},
        {"Yes;please", 0, 0, true},
        {"TRUE", 0, 0, true},
        {"only", 0, 0, false},
        {"nan", 0, 0, false},
        {"", 42, 42, true},
        {"4294967296", INT32_MAX, 4294967296.F, true},
    };
    for (const auto& sCase : asCases) {
        const TestProfile sHost("[S]\nk=" + sCase.sValue);
        EXPECT_EQ(ZProf().GetInt("S", "k", 42), sCase.nInt) << sCase.sValue;
        EXPECT_EQ(ZProf().GetFloat("S", "k", 42), sCase.fFloat) << sCase.sValue;
        EXPECT_EQ(ZProf().GetBool("S", "k", true), sCase.bBool) << sCase.sValue;
    }
}

TEST(ZProf, SeesAChangeOnDiskOnlyAfterARefresh) {
    const TestProfile sHost("[S]\nk=1");
    EXPECT_EQ(ZProf().GetInt("S", "k", 0), 1);
    sHost.Write("ArticleEngine.ini", "[S]\nk=2");
    EXPECT_EQ(ZProf().GetInt("S", "k", 0), 1);
    ZProf::Refresh();
    EXPECT_EQ(ZProf().GetInt("S", "k", 0), 2);
}

TEST(ZProf, KeepsTheOtherLinesWhenItWrites) {
    const TempDir sDir;
    ZProf sProfile(sDir.Write("p.ini", "").c_str());
    // This read puts the empty profile in memory, so the writes below would lose the new lines if
    // they trusted it.
    EXPECT_EQ(sProfile.GetInt("A", "x", 0), 0);

    // Written behind the object's back, as another process would.
    sDir.Write("p.ini",
               "; top\n[A]\n x = 1 \nfree text\ny=\n\n; about B\n[B]\nz=1\n; about C\n[C]");
    // Just the 1 is replaced; the spelling of the key and the blanks around the value stay.
    EXPECT_TRUE(sProfile.SetInt("a", "X", 20));
    EXPECT_TRUE(sProfile.Set("A", "y", "filled"));
    EXPECT_TRUE(sProfile.Set("A", "new", "[v]"));
    // Takes the header and z=1 but leaves the remarks on both sides.
    EXPECT_TRUE(sProfile.RemoveSection("b"));
    EXPECT_TRUE(sProfile.Set("D", "k", "v"));
    // The new key goes before the blank line that ends its section, and added lines end in \n like
    // the rest of the file.
    EXPECT_EQ(sDir.Read("p.ini"), "; top\n[A]\n x = 20 \nfree text\ny=filled\nnew=[v]\n\n"
                                  "; about B\n; about C\n[C]\n[D]\nk=v\n");
}

TEST(ZProf, RefusesWhatWouldReadBackAsSomethingElse) {
    const TestProfile sHost("[S]\n");
    // Written as it is, the line break would turn the rest of the value into an entry of its own.
    EXPECT_FALSE(ZProf().Set("S", "k", "1\nDumpDisplayCommand=x"));
    EXPECT_FALSE(ZProf().Set("S]", "k", "1"));
    for (const char* pszKey : {"", "a=b", ";k", "[k"})
        EXPECT_FALSE(ZProf().Set("S", pszKey, "1")) << pszKey;
    EXPECT_EQ(sHost.Read("ArticleEngine.ini"), "[S]\n");
}

TEST(ZProf, HoldsAChangeThatCouldNotBeWrittenForTheNextTry) {
    const TempDir sDir;
    ZProf sProfile(sDir.GetPath("later/p.ini").c_str());
    // The folder later does not exist yet, so the write fails, but the value stays in memory and
    // reads back as 1.
    EXPECT_FALSE(sProfile.SetInt("S", "a", 1));
    EXPECT_EQ(sProfile.GetInt("S", "a", 0), 1);

    sDir.Write("later/other", "");
    // One successful write brings both keys to disk; a new file gets \r\n.
    EXPECT_TRUE(sProfile.SetInt("S", "b", 2));
    EXPECT_EQ(sDir.Read("later/p.ini"), "[S]\r\na=1\r\nb=2\r\n");
}

TEST(ZProf, FindsTheHostsFoldersAndProfiles) {
    const TestProfile sHost("[Article]\nFontSize=Small");
    sHost.Write("data/other", "");
    SetHostPaths({.sProgramDir = sHost.GetPath(), .sInstallDir = sHost.GetPath("data")});
    EXPECT_EQ(ZProf::GetExeDir(), sHost.GetPath());
    EXPECT_EQ(ZProf::GetInstallDir() + std::string("ArticleUser.ini"),
              ZProfile(INI_USER).GetIniFile());

    EXPECT_TRUE(ZProfile(INI_USER).Set("Article", "FontSize", "Large"));
    // The change goes to the user's file in the install folder, and the default profile keeps
    // Small.
    EXPECT_EQ(sHost.Read("data/ArticleUser.ini"), "[Article]\r\nFontSize=Large\r\n");
    EXPECT_STREQ(ZProfile(INI_DEFAULT).Get("Article", "FontSize", ""), "Small");

    EXPECT_TRUE(ZProf(ZProf().GetIniFile()).Set("Article", "FontSize", "Regular"));
    // Another object sees the change without a Refresh.
    EXPECT_STREQ(ZProf().Get("Article", "FontSize", ""), "Regular");
}

} // namespace
