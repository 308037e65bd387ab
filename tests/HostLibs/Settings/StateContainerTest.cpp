/*
 * Tests the streaming interface of StateContainer over its two stores, a command line and an INI
 * file. A ZKey selects a name, a value streamed after it is written or read there, and NewLevel,
 * GoToLevel and EndLevel move through nested levels. The container remembers its level and key
 * between statements, so the order of the streamed items matters and levels must be left before
 * their siblings are used.
 */
#include "HostLibs/Settings/CmdLineStateContainer.h"
#include "HostLibs/Settings/IniFileStateContainer.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using Names = std::vector<std::string>;

// Names that a careless encoding would merge or break: two that differ only in case, 7-a_Hilites
// beside a level Hilites within 7-a, default, which is also the section of the top level, and line
// ends, brackets and outer blanks.
const Names AWKWARD_TEXTS = {"7-a",     "7-A", "7-^a",   "7-a_Hilites", "7-a]", "[x=y",     "; \"z",
                             "default", " a ", "a\r\nb", "%41",         "100%", "\xE9t\xE9"};

template <class T>
T Read(StateContainer& sState, const std::string& sKey) {
    // Initialised, so that an absent key reads as zero or an empty string.
    T sValue{};
    sState >> ZKey(sKey) >> sValue;
    return sValue;
}

Names List(StateContainer& sState) {
    Names sNames;
    EXPECT_TRUE(sState.ListKeyNames(sNames));
    return sNames;
}

TEST(StateContainer, WritesValuesAsTextAndReadsThemBack) {
    CmdLineStateContainer sState;
    sState << ZKey("b") << true << ZKey("i") << -5 << ZKey("u") << UINT_MAX << ZKey("d") << 0.5
           << ZKey("e") << 1e7 << ZKey("s") << "65537th";
    EXPECT_STREQ(sState.GetCmdLine().Get(), "b=1 i=-5 u=4294967295 d=0.5 e=1e+07 s=65537th");

    // Kept out of the literal text above because the limits of long differ between platforms.
    sState << ZKey("ul") << ULONG_MAX << ZKey("l") << LONG_MIN;
    EXPECT_TRUE(Read<bool>(sState, "b"));
    EXPECT_EQ(Read<unsigned int>(sState, "u"), UINT_MAX);
    EXPECT_EQ(Read<unsigned long>(sState, "ul"), ULONG_MAX);
    EXPECT_EQ(Read<long>(sState, "l"), LONG_MIN);
    EXPECT_EQ(Read<double>(sState, "e"), 1e7);
    // Reading stops at the letters, and unsigned short keeps the low 16 bits: 65537 - 65536 = 1.
    EXPECT_EQ(Read<double>(sState, "s"), 65537);
    EXPECT_EQ(Read<unsigned short>(sState, "s"), 1);
    EXPECT_EQ(Read<int>(sState, "absent"), 0);
}

TEST(CmdLineStateContainer, NestsLevelsInBrackets) {
    CmdLineStateContainer sState(ZCmdLine("go"));
    // Two levels are still open here, yet the text already has its closing brackets. The quote
    // inside the value is doubled.
    sState << ZKey("a") << NewLevel << ZKey("b") << NewLevel << ZKey("t") << "x ]\"";
    EXPECT_STREQ(sState.GetCmdLine().Get(), R"(go a=[b=[t="x ]"""]])");
    // The last EndLevel is one more than the levels opened and must do no harm.
    sState << EndLevel << ZKey("t") << 1 << EndLevel << EndLevel;

    CmdLineStateContainer sReader(sState.GetCmdLine());
    sReader >> ZKey("a") >> NewLevel >> ZKey("b") >> GoToLevel;
    EXPECT_EQ(Read<std::string>(sReader, "t"), "x ]\"");
    EXPECT_EQ(Read<int>(sReader >> EndLevel, "t"), 1);
}

TEST(IniFileStateContainer, WritesOneSectionForEachLevel) {
    const TempDir sDir;
    IniFileStateContainer sState(sDir.GetPath("s.ini"));
    sState << ZKey("Top") << 1 << ZKey("a") << GoToLevel << ZKey("Bc") << NewLevel << ZKey("N");
    // The copy takes over level and key, so the 2 lands under N in the section for a and Bc.
    IniFileStateContainer(sState) << 2;
    EXPECT_EQ(sDir.Read("s.ini"), "[default]\r\nTop=1\r\n[a_^Bc]\r\nN=2\r\n");

    // Entering with an empty key counts as a level too, so the first EndLevel only undoes that and
    // the second leaves Bc. The lists name levels, not values: neither Top nor N appears.
    sState << ZKey() << GoToLevel << EndLevel << EndLevel;
    EXPECT_EQ(List(sState), Names{"Bc"});
    EXPECT_EQ(List(sState << EndLevel), Names{"a"});
}

TEST(IniFileStateContainer, KeepsAnyNamesAndValuesApart) {
    const TempDir sDir;
    {
        IniFileStateContainer sState(sDir.GetPath("s.ini"));
        sState << ZKey("top") << 1;
        for (const std::string& sText : AWKWARD_TEXTS) {
            // The key stays selected after NewLevel, so each text serves as level name, key and
            // value at once.
            sState << ZKey(sText) << NewLevel << sText;
            sState << ZKey("Hilites") << NewLevel << 1 << EndLevel << EndLevel;
        }
    }
    // Each round opens the file afresh, checks what is left and removes the first level along with
    // its Hilites, until only top remains.
    for (Names sLeft = AWKWARD_TEXTS; !sLeft.empty(); sLeft.erase(sLeft.begin())) {
        IniFileStateContainer sState(sDir.GetPath("s.ini"));
        ASSERT_EQ(List(sState >> GoToLevel), sLeft);
        for (const std::string& sText : sLeft) {
            EXPECT_EQ(Read<std::string>(sState >> ZKey(sText) >> GoToLevel, sText), sText);
            EXPECT_EQ(List(sState), Names{"Hilites"});
            sState >> EndLevel;
        }
        sState << ZKey(sLeft.front()) << RemoveLevel;
    }
    EXPECT_EQ(sDir.Read("s.ini"), "[default]\r\ntop=1\r\n");
}

TEST(IniFileStateContainer, WritesABatchAtItsEndAndListsAllOfIt) {
    const TempDir sDir;
    IniFileStateContainer sState(sDir.GetPath("s.ini"));
    Names sNames;
    {
        StateContainer::Batch sBatch(sState);
        for (int nLevel = 0; nLevel < 1000; ++nLevel) {
            sNames.push_back("level " + std::to_string(nLevel));
            sState << ZKey(sNames.back()) << RemoveLevel << NewLevel << nLevel << EndLevel;
        }
        // Nothing reaches the file before End.
        EXPECT_EQ(sDir.Read("s.ini"), "");
        sBatch.End();
    }
    // The copy has another path, so the list comes from the written text and not from anything
    // held for s.ini.
    IniFileStateContainer sReader(sDir.Write("copy.ini", sDir.Read("s.ini")));
    EXPECT_EQ(List(sReader), sNames);
}

} // namespace
