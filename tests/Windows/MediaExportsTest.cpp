#include "HostLibs/Bitmaps/Zdib.h"
#include "HostLibs/Files/ZCmdLine.h"
#include "HostLibs/Frame/ZDLL.h"
#include "HostLibs/Links/ZLink.h"
#include "HostLibs/Media/ZMediaHdr96Rdr.h"
#include "HostLibs/Media/ZMediaLocation.h"
#include "HostLibs/Strings/StringTable.h"
#include "HostLibs/WindowUtils/ZCursor.h"
#include "HostLibs/WindowUtils/ZHourGlass.h"
#include "HostLibs/WindowUtils/ZIcon.h"
#include "WindowClasses/CDC.h"
#include "WindowClasses/CGdiObject.h"
#include "WindowClasses/CWnd.h"
#include "support/BmpWriter.h"
#include "support/TestDatabase.h"
#include "support/TestProfile.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF MAGENTA = RGB(255, 0, 255);
constexpr COLORREF TEAL = RGB(0, 128, 144);

uint32_t TealCorner(int nX, int nY) {
    return nX >= 17 && nY == 0 ? TEAL : MAGENTA;
}

COLORREF GetBitmapPixel(const CBitmap& sBitmap, int nX, int nY) {
    const CDC sMemory(CreateCompatibleDC(nullptr));
    SelectObject(sMemory, sBitmap);
    return GetPixel(sMemory, nX, nY);
}

class MediaExports : public testing::Test {
protected:
    TestProfile sProfile;
    TestDatabase sDatabase;
};

TEST_F(MediaExports, AHostReadsAnArticleAndItsLinks) {
    const std::string sCommand = sDatabase.AddArticle(5, "high\r\nwater", "Tides");
    sDatabase.AddLink(5, "top", "The Moon", "article uid=6");

    const auto psLocation = locateMedia(ZCmdLine(sCommand));
    ASSERT_TRUE(psLocation);
    const ZMediaHdr96Rdr sHeader(psLocation->sHeaderFile.c_str(), psLocation->lHeaderOffset);
    EXPECT_EQ(sHeader.getTitle()->sText, "Tides");
    EXPECT_EQ(sHeader.getMediaSize(), 11);

    ZLinkCollection sLinks;
    ASSERT_TRUE(GetAllLinks(5, sLinks));
    EXPECT_EQ(sLinks.at(0).GetCommandString(), "article uid=6");
}

TEST_F(MediaExports, GdiSeesAPictureAsItWasWritten) {
    for (const int nBits : {1, 4, 8, 24, 32}) {
        sDatabase.AddBitmap("corner", MakeBmp(19, 3, TealCorner, nBits));
        const auto psBitmap = getBitmap("corner")->createDIBitmap(nullptr);
        ASSERT_TRUE(psBitmap) << nBits;
        EXPECT_EQ(GetBitmapPixel(*psBitmap, 17, 0), TEAL) << nBits;
        EXPECT_EQ(GetBitmapPixel(*psBitmap, 17, 2), MAGENTA) << nBits;
    }
    EXPECT_FALSE(Zdib().createDIBitmap(nullptr));
}

TEST_F(MediaExports, AnIconsMaskIsWhiteWhereItHasPixels) {
    sDatabase.AddIcon("default", MakeBmp(19, 3, TealCorner));
    const CBitmap* psMask = ZIcon::Find("article")->GetMask(ZIcon::SizeKind::LARGE);
    ASSERT_TRUE(psMask);
    EXPECT_EQ(GetBitmapPixel(*psMask, 17, 0), RGB(255, 255, 255));
    EXPECT_EQ(GetBitmapPixel(*psMask, 16, 0), RGB(0, 0, 0));
    EXPECT_EQ(GetBitmapPixel(*psMask, 17, 2), RGB(0, 0, 0));
}

TEST(HourGlass, TheOutermostOnePutsTheCursorBack) {
    HCURSOR hLink = GetAppCursor(APP_CURSOR::LINK).GetHandle();
    SetCursor(hLink);
    {
        const ZHourGlass sOuter;
        { const ZHourGlass sInner; }
        EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_WAIT));
    }
    EXPECT_EQ(GetCursor(), hLink);
}

TEST(DialogStrings, KeysAreReplacedAndOtherTextsStay) {
    CWnd sDialog;
    ASSERT_TRUE(sDialog.Create(nullptr, "", WS_POPUP, CRect(), nullptr));
    const std::pair<const char*, const char*> asCases[] = {
        {"@STID_BTN_CLOSE", "Close"},
        {"STID_ARTICLE_BTN_FIND_NEXT", "&Find Next"},
        {"typed by the reader", "typed by the reader"},
    };
    for (const auto& [pszBefore, pszAfter] : asCases) {
        CWnd sControl;
        ASSERT_TRUE(sControl.Create("STATIC", pszBefore, WS_CHILD, CRect(), sDialog));
        replaceChildWindowStrings(StringGroup::ARTICLE, sDialog);
        char acText[40] = {};
        GetWindowTextA(sControl, acText, sizeof acText);
        EXPECT_STREQ(acText, pszAfter);
    }
}

TEST(HostLibrary, IsUnloadedWhenItsLastCopyLetsGo) {
    const char* pszName = "cabinet.dll";
    ZDLL sLibrary(pszName, false, std::make_shared<ZModule>(LoadLibraryA(pszName), pszName, true));
    ZDLL sCopy = sLibrary;
    sLibrary.Invalidate();
    EXPECT_NE(GetModuleHandleA(pszName), nullptr);
    sCopy.Invalidate();
    EXPECT_EQ(GetModuleHandleA(pszName), nullptr);
}

} // namespace
