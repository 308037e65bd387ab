#include "ArticleBase/Document/Hilites/UserHiliteDepot.h"
#include "ArticleBase/Document/PrintLayout.h"
#include "ArticleFixture.h"
#include "HostLibs/Settings/ZProf.h"

#include <filesystem>
#include <fstream>

namespace {

class UserHilites : public ArticleFixture {
protected:
    static void Mark(TestArticle& sArticle, std::string_view sFirst, std::string_view sLast,
                     UserHiliteColors::Colors eColor = UserHiliteColors::COLOR_1) {
        sArticle.SetUserHiliteColor(eColor);
        Select(sArticle, sFirst, sLast);
        sArticle.AddUserHilite(true);
    }

    /// The highlighted text of the whole article without its blanks, each colour announced once.
    static std::string GetMarked(TestArticle& sArticle) {
        sArticle.PaintView();
        sArticle.IdleUntilLoaded();
        std::string sMarked;
        uint32_t nColor = 0;
        for (const ViewportRecord::Text& sRun : sArticle.DrawWholeArticle().asTexts) {
            if (sRun.nUserHilite != 0 && std::exchange(nColor, sRun.nUserHilite) != nColor)
                sMarked += "[" + std::to_string(nColor) + "]";
            if (sRun.nUserHilite != 0)
                sMarked += sRun.sText;
        }
        std::erase(sMarked, ' ');
        return sMarked;
    }

    /// Opens the article with nothing but the file to go by, as a new process does.
    Article OpenAfresh(const std::string& sOpenCommand) const {
        GetUserHiliteDepot().OpenFile(sProfile.GetPath("elsewhere.ini"));
        return Open(sOpenCommand);
    }
};

// The colour is read once for the process, so this comes first of those that choose one.
TEST_F(UserHilites, AreOnlyMadeInColoursThatTheFileKeeps) {
    Configure("UserHiliteColor", "7");
    std::string sExpected;
    {
        const Article psArticle = Show("one two three four");
        Select(*psArticle, "one", "one");
        psArticle->AddUserHilite(true);
        // A stored number that is no colour reads as the first colour.
        EXPECT_EQ(HTMLArticle::GetUserHiliteColor(), UserHiliteColors::COLOR_1);

        Mark(*psArticle, "two", "two", UserHiliteColors::COLOR_2);
        for (const uint32_t nColor : {0U, 5U, 0x10002U}) {
            psArticle->SetUserHiliteColor(static_cast<UserHiliteColors::Colors>(nColor));
            EXPECT_EQ(HTMLArticle::GetUserHiliteColor(), UserHiliteColors::COLOR_2) << nColor;
        }
        // Stored as it is chosen, not only when the article closes.
        EXPECT_EQ(ZProf().GetInt("Article", "UserHiliteColor", 0), 2);
        Select(*psArticle, "three", "four");
        psArticle->AddUserHilite(true);

        sExpected = "[1]one[2]twothreefour";
        EXPECT_EQ(GetMarked(*psArticle), sExpected);
    }
    EXPECT_EQ(GetMarked(*OpenAfresh(sCommand)), sExpected);
    EXPECT_EQ(ZProf().GetInt("Article", "UserHiliteColor", 0), 2);
}

TEST_F(UserHilites, TheirColourIsWrittenToTheDefaultProfileInTheProgramFolder) {
    const auto Stored = [&] {
        const std::string sText = sProfile.Read("ArticleEngine.ini");
        const size_t nAt = sText.find("UserHiliteColor=");
        return nAt == std::string::npos ? std::string() : sText.substr(nAt, 17);
    };
    Show("one two").reset();
    EXPECT_EQ(Stored(), "UserHiliteColor=1");
    Open(sCommand)->SetUserHiliteColor(UserHiliteColors::COLOR_3);
    EXPECT_EQ(Stored(), "UserHiliteColor=3");
}

// Run as root, the folder stays writable, and the test has nothing to show.
TEST_F(UserHilites, WithoutAWritableProgramFolderTheChosenColourAndSizeLastForTheProcess) {
    namespace fs = std::filesystem;
    const std::string sBefore = sProfile.Read("ArticleEngine.ini");
    const fs::path sFolder = sProfile.GetPath();
    fs::permissions(sFolder, fs::perms::owner_read | fs::perms::owner_exec);
    const bool bWritable = std::ofstream(sProfile.GetPath("probe")).good();
    if (!bWritable) {
        const Article psArticle = Show("one two");
        psArticle->SetUserHiliteColor(UserHiliteColors::COLOR_3);
        Mark(*psArticle, "two", "two", UserHiliteColors::COLOR_3);
        psArticle->SetFontSize(ZArticleFont::LARGE);
        EXPECT_EQ(HTMLArticle::GetUserHiliteColor(), UserHiliteColors::COLOR_3);
        EXPECT_EQ(Open(sCommand)->GetFontSize(), ZArticleFont::LARGE);
    }
    EXPECT_EQ(sProfile.Read("ArticleEngine.ini"), sBefore);
    EXPECT_EQ(sProfile.Read("ArticleUser.ini"), "");
    fs::permissions(sFolder, fs::perms::owner_all);
    if (bWritable)
        GTEST_SKIP() << "this user may write to a read-only folder";
}

// They are stored by the article's id, and a file's article has one only from its command. Without
// one they last only as long as the layout.
TEST_F(UserHilites, OfAFileWithoutAnIdAreShownButNotKept) {
    const std::string sOpenFile =
        "article file=\"" + sProfile.Write("loose.htm", "one two three") + '"';
    for (const std::string sId : {"", " uid=12"}) {
        const std::string sOpen = sOpenFile + sId;
        {
            const Article psArticle = Open(sOpen);
            Mark(*psArticle, "two", "two");
            EXPECT_EQ(GetMarked(*psArticle), "[1]two") << sId;
            psArticle->Resize({VIEW.cx / 2, VIEW.cy});
            EXPECT_EQ(GetMarked(*psArticle), sId.empty() ? "" : "[1]two") << sId;
            Mark(*psArticle, "one", "one");
            psArticle->SetFontSize(ZArticleFont::LARGE);
            EXPECT_EQ(GetMarked(*psArticle), sId.empty() ? "" : "[1]onetwo") << sId;
            psArticle->SetFontSize(ZArticleFont::REGULAR);
        }
        EXPECT_EQ(GetMarked(*OpenAfresh(sOpen)), sId.empty() ? "" : "[1]onetwo") << sId;
    }
}

TEST_F(UserHilites, ComeBackOnTheSameWordsAtAnyWidthAndSize) {
    {
        const Article psArticle = Show(
            "The moon draws the sea up the <B>long</B>shore twice a day, and caf&eacute; tables "
            "stand <I>dry or wet</I> as it pleases.<UL><LI>spring tide<LI>neap tide</UL>");
        psArticle->Resize({VIEW.cx, 480});
        Mark(*psArticle, "moon", "sea");
        Mark(*psArticle, "up", "twice", UserHiliteColors::COLOR_3);
        Mark(*psArticle, "tables", "dry", UserHiliteColors::COLOR_2);
        Mark(*psArticle, "neap", "neap", UserHiliteColors::COLOR_4);
        Select(*psArticle, "draws", "draws");
        psArticle->AddUserHilite(false);
    }
    EXPECT_EQ(ZProf().GetInt("Article", "UserHiliteColor", 0), 4);

    for (uint32_t nWidth = 40; nWidth < 1200; nWidth += 57) {
        const Article psArticle = OpenAfresh(sCommand);
        psArticle->SetFontSize(nWidth % 2 ? ZArticleFont::LARGE : ZArticleFont::SMALL);
        psArticle->Resize({nWidth, VIEW.cy});
        EXPECT_EQ(GetMarked(*psArticle),
                  "[1]moonthesea[3]upthelongshoretwice[2]tablesstanddry[4]neap")
            << nWidth;
    }
}

// The file keeps only the colours that the screen can draw, so no other may be chosen.
TEST_F(UserHilites, AWindowStoresOnlyTheSectionsThatItsReaderChanged) {
    Article psFirst = Show(MakeSections(3, 2));
    Article psSecond = Open(sCommand);
    Article psOnlooker = Open(sCommand);

    Mark(*psFirst, "w0x1", "w1x0");
    psFirst->StoreUserHilites();
    Mark(*psSecond, "w1x1", "w2x0");
    psSecond.reset();
    psFirst.reset();
    psOnlooker.reset();

    EXPECT_EQ(GetMarked(*OpenAfresh(sCommand)), "[1]w0x1w1x1w2x0");
}

TEST_F(UserHilites, SurvivePrinting) {
    const Article psArticle = Show("one two three");
    Mark(*psArticle, "two", "two");
    TestViewport sPrinter(*psArticle->GetStyleSheet());
    sPrinter.MakePrinter();
    EXPECT_TRUE(PrintLayout(*psArticle, sPrinter).LayOut().IsPrintLayout());

    EXPECT_EQ(GetMarked(*psArticle), "[1]two");
}

TEST_F(UserHilites, RemovingTakesAllOfOneArticleAndClearingThoseOfEvery) {
    const std::string sOther = sDatabase.AddArticle(77, "other");
    Mark(*Open(sOther), "other", "other");
    Mark(*Show(MakeSections(3, 9), "anchor=s2"), "w2x1", "w2x1");
    Mark(*Open(sCommand), "w0x1", "w0x1");
    ASSERT_EQ(GetMarked(*Open(sCommand)), "[1]w0x1w2x1");

    Attach(sCommand)->RemoveUserHilites();
    EXPECT_EQ(GetMarked(*OpenAfresh(sCommand)), "");
    EXPECT_EQ(GetMarked(*Open(sOther)), "[1]other");

    const Article psArticle = Open(sCommand + " anchor=l1x2");
    Mark(*psArticle, "w1x3", "w1x3");
    psArticle->RemoveUserHilites();
    EXPECT_EQ(GetMarked(*psArticle), "");
    EXPECT_EQ(GetTopLine(*psArticle), "w1x2");

    Mark(*psArticle, "w1x3", "w1x3");
    psArticle->ClearAllUserHilites();
    EXPECT_EQ(GetMarked(*psArticle), "");
    EXPECT_EQ(GetMarked(*Open(sOther)), "");
    EXPECT_EQ(sProfile.Read("hilites.ini"), "");
}

TEST_F(UserHilites, AreSteppedThroughWithoutWrapping) {
    const Article psArticle = Show(MakeSections(2, 9));
    Mark(*psArticle, "w0x3", "w0x3");
    EXPECT_TRUE(psArticle->ShowNextUserHilite());
    EXPECT_EQ(GetTopLine(*psArticle), "w0x3");
    EXPECT_FALSE(psArticle->ShowNextUserHilite());
}

TEST_F(UserHilites, AreNeitherMadeNorShownNorLostWhileSwitchedOff) {
    Mark(*Show("one two"), "one", "one");
    Configure("EnableUserHilites", "false");
    {
        const Article psArticle = Open(sCommand);
        Mark(*psArticle, "two", "two");
        psArticle->ClearAllUserHilites();
        EXPECT_EQ(GetMarked(*psArticle), "");
    }
    Configure("EnableUserHilites", "true");
    EXPECT_EQ(GetMarked(*OpenAfresh(sCommand)), "[1]one");
}

} // namespace
