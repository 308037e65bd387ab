/*
 * Uses the library as a host program would: it loads a style sheet from disk, looks up an exported
 * function by name and parses a group link. Each test stands alone.
 */
#include "ArticleBase/Links/ZGroupLink.h"
#include "ArticleBase/Style/ConvertString.h"
#include "ArticleBase/Style/StyleSheet.h"
#include "Platform/Win32.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

TEST(StyleExports, AHostLoadsAStyleSheet) {
    const TempDir sFolder;
    const std::string sPath =
        sFolder.Write("host.sty", "[TypeFace]\r\nBody\r\n0-255=Arial\r\n"
                                  "[Style]\r\nNORMAL=Body 11\r\n"
                                  "[Option]\r\nInk=1, 2, 3\r\nNumberOfPageFormats=1\r\n"
                                  "[PageFormat1]\r\nWidth=6.5\r\n");
    StyleSheet sSheet;
    ASSERT_TRUE(sSheet.Initialize(sPath.c_str(), -1));
    // Style names are found in either case. The sheet counts page formats from 1, GetPageFormat
    // from 0.
    EXPECT_EQ(sSheet.GetStyleFromName("normal")->GetPointSize(), 11);
    const AvStyle* psStyle = sSheet.GetBaseGroup().GetStyleFromName("NORMAL");
    EXPECT_STREQ(psStyle->GetTypeFace().FaceNameForChar('a'), "Arial");
    EXPECT_EQ(sSheet.GetOptionColor("Ink", {}).nValue, RGB(1, 2, 3));
    EXPECT_EQ(sSheet.GetPageFormat(0)->fWidth, 6.5F);
}

TEST(StyleExports, TheStringConversionsHavePlainNames) {
    const FARPROC psExport =
        GetProcAddress(GetModuleHandleA("ArticleEngine.dll"), "ConvertStringToAscii");
    // An undecorated name must lead to the same address that this program is linked to.
    ASSERT_EQ(reinterpret_cast<void*>(psExport), reinterpret_cast<void*>(&ConvertStringToAscii));
    char acText[8];
    // The input is 8 characters long; the tag is dropped and the accented letter loses its accent,
    // which leaves "cafe".
    ConvertStringToAscii("<ep>caf\xE9", 8, acText, sizeof acText);
    EXPECT_STREQ(acText, "cafe");
}

TEST(StyleExports, AHostReadsTheMembersOfAGroupLink) {
    const ZGroupLink sGroup(ZGroupLink::sGroupCommand + R"( Count=1 I1=[CMD=[go on] NAME="On"])");
    ASSERT_EQ(sGroup.GetNumberOfLinks(), 1U);
    // The inner brackets only delimit the command and are not part of it.
    EXPECT_EQ(sGroup.GetLink(0)->GetCommandString(), "go on");
}
