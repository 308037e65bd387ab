/*
 * Checks that a reader's highlights stay on their words through relayout, printing, reopening,
 * several windows and a store that is damaged or out of reach. A typical test marks words in one
 * article, lets it close so that they reach hilites.ini, and compares what a newly opened article
 * draws. Mark makes a highlight, GetMarked reads the drawn ones back as text, and OpenAfresh first
 * makes the depot forget what it has in memory. The chosen colour and the font size outlast the
 * article they were set on, so the order of steps matters.
 */
#include "ArticleBase/Document/Hilites/UserHiliteDepot.h"
#include "ArticleBase/Document/PrintLayout.h"
#include "ArticleFixture.h"
#include "HostLibs/Settings/ZProf.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace {

class UserHilites : public ArticleFixture {
protected:
    // Chooses the colour on every call, COLOR_1 unless told otherwise, and the choice stays in
    // force afterwards. A test about the colour in force has to select and add by itself.
    static void Mark(TestArticle& sArticle, std::string_view sFirst, std::string_view sLast,
                     UserHiliteColors::Colors eColor = UserHiliteColors::COLOR_1) {
        sArticle.SetUserHiliteColor(eColor);
        Select(sArticle, sFirst, sLast);
        sArticle.AddUserHilite(true);
    }

    /// The highlighted text of the whole article without its blanks, each colour announced once.
    static std::string GetMarked(TestArticle& sArticle) {
        // Painting and idling until the article is loaded come first, so that stored highlights
        // far down the article have their words laid out before the drawing is recorded.
        sArticle.PaintView();
        sArticle.IdleUntilLoaded();
        std::string sMarked;
        uint32_t nColor = 0;
        for (const ViewportRecord::Text& sRun : sArticle.DrawWholeArticle().asTexts) {
            // The exchange answers the colour before this run, so the number is added only where
            // the colour changes. Plain text in between does not reset it: "one" and "three" in
            // colour 1 around a plain "two" read "[1]onethree".
            if (sRun.nUserHilite != 0 && std::exchange(nColor, sRun.nUserHilite) != nColor)
                sMarked += "[" + std::to_string(nColor) + "]";
            if (sRun.nUserHilite != 0)
                sMarked += sRun.sText;
        }
        // Without blanks the result does not depend on where lines break or how the text is cut
        // into runs, so layouts of different widths can be compared.
        std::erase(sMarked, ' ');
        return sMarked;
    }

    /// Opens the article with nothing but the file to go by, as a new process does.
    Article OpenAfresh(const std::string& sOpenCommand) const {
        // Turning the depot to another file makes it let go of what it holds, so the article
        // opened next must take its highlights from disk.
        GetUserHiliteDepot().OpenFile(sProfile.GetPath("elsewhere.ini"));
        return Open(sOpenCommand);
    }
};

// The colour is read once for the process, so this comes first of those that choose one.
TEST_F(UserHilites, AreOnlyMadeInColoursThatTheFileKeeps) {
    // Has to come before the first use of the colour, or the stored 7 would not be the number that
    // is read.
    Configure("UserHiliteColor", "7");
    std::string sExpected;
    {
        const Article psArticle = Show("one two three four");
        // Mark would choose a colour and so hide the stored one; selecting and adding directly
        // uses the colour as it was read.
        Select(*psArticle, "one", "one");
        psArticle->AddUserHilite(true);
        // A stored number that is no colour reads as the first colour.
        EXPECT_EQ(HTMLArticle::GetUserHiliteColor(), UserHiliteColors::COLOR_1);

        Mark(*psArticle, "two", "two", UserHiliteColors::COLOR_2);
        // 0 and 5 lie just outside the colours 1 to 4. A refused number leaves the earlier choice
        // in force, here COLOR_2.
        for (const uint32_t nColor : {0U, 5U, 0x10002U}) {
            psArticle->SetUserHiliteColor(static_cast<UserHiliteColors::Colors>(nColor));
            EXPECT_EQ(HTMLArticle::GetUserHiliteColor(), UserHiliteColors::COLOR_2) << nColor;
        }
        // Stored as it is chosen, not only when the article closes.
        EXPECT_EQ(ZProf().GetInt("Article", "UserHiliteColor", 0), 2);
        // No colour is chosen here, so these words take COLOR_2 from before. "two" and "three
        // four" are then neighbours of one colour and share a single "[2]".
        Select(*psArticle, "three", "four");
        psArticle->AddUserHilite(true);

        sExpected = "[1]one[2]twothreefour";
        EXPECT_EQ(GetMarked(*psArticle), sExpected);
    }
    // The first article was closed at the end of the block above, so its highlights are on disk by
    // now.
    EXPECT_EQ(GetMarked(*OpenAfresh(sCommand)), sExpected);
    EXPECT_EQ(ZProf().GetInt("Article", "UserHiliteColor", 0), 2);
}

TEST_F(UserHilites, TheirColourIsWrittenToTheDefaultProfileInTheProgramFolder) {
    // Answers the key with the one digit after it: "UserHiliteColor=" has 16 characters, and the
    // 17th is the colour. Without the key it answers an empty string.
    const auto Stored = [&] {
        const std::string sText = sProfile.Read("ArticleEngine.ini");
        const size_t nAt = sText.find("UserHiliteColor=");
        return nAt == std::string::npos ? std::string() : sText.substr(nAt, 17);
    };
    // Opening and closing an article is enough to have the colour written, even though nothing was
    // chosen or highlighted.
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
    // Keeps the execute right, so that files in the folder can still be reached by name while no
    // new ones can be made. The probe below finds out whether this user is bound by that.
    fs::permissions(sFolder, fs::perms::owner_read | fs::perms::owner_exec);
    const bool bWritable = std::ofstream(sProfile.GetPath("probe")).good();
    if (!bWritable) {
        const Article psArticle = Show("one two");
        psArticle->SetUserHiliteColor(UserHiliteColors::COLOR_3);
        Mark(*psArticle, "two", "two", UserHiliteColors::COLOR_3);
        psArticle->SetFontSize(ZArticleFont::LARGE);
        EXPECT_EQ(HTMLArticle::GetUserHiliteColor(), UserHiliteColors::COLOR_3);
        // A second article takes over the size chosen in the first, although it could not be
        // written down.
        EXPECT_EQ(Open(sCommand)->GetFontSize(), ZArticleFont::LARGE);
    }
    EXPECT_EQ(sProfile.Read("ArticleEngine.ini"), sBefore);
    EXPECT_EQ(sProfile.Read("ArticleUser.ini"), "");
    // Gives the rights back before the skip below, which leaves the function. The checks above are
    // EXPECT and not ASSERT for the same reason: a failed one must not return while the folder is
    // still locked.
    fs::permissions(sFolder, fs::perms::owner_all);
    if (bWritable)
        GTEST_SKIP() << "this user may write to a read-only folder";
}

// They are stored by the article's id, and a file's article has one only from its command. Without
// one they last only as long as the layout.
TEST_F(UserHilites, OfAFileWithoutAnIdAreShownButNotKept) {
    const std::string sOpenFile =
        "article file=\"" + sProfile.Write("loose.htm", "one two three") + '"';
    // Runs the same steps twice, first without an id and then with one; just the second round may
    // find its highlights again after a new layout.
    for (const std::string sId : {"", " uid=12"}) {
        const std::string sOpen = sOpenFile + sId;
        {
            const Article psArticle = Open(sOpen);
            Mark(*psArticle, "two", "two");
            EXPECT_EQ(GetMarked(*psArticle), "[1]two") << sId;
            // Half the width forces a new layout. The highlight without an id goes with the old
            // one, while the highlight with an id is put back from what was stored.
            psArticle->Resize({VIEW.cx / 2, VIEW.cy});
            EXPECT_EQ(GetMarked(*psArticle), sId.empty() ? "" : "[1]two") << sId;
            Mark(*psArticle, "one", "one");
            psArticle->SetFontSize(ZArticleFont::LARGE);
            EXPECT_EQ(GetMarked(*psArticle), sId.empty() ? "" : "[1]onetwo") << sId;
            // The size would otherwise carry over to the articles opened after this one.
            psArticle->SetFontSize(ZArticleFont::REGULAR);
        }
        EXPECT_EQ(GetMarked(*OpenAfresh(sOpen)), sId.empty() ? "" : "[1]onetwo") << sId;
    }
}

TEST_F(UserHilites, ComeBackOnTheSameWordsAtAnyWidthAndSize) {
    {
        // The markup puts obstacles between the words: a word that is bold in its first half, a
        // character entity, italics and list items. Places counted in markup, lines or runs would
        // shift here.
        const Article psArticle = Show(
            "The moon draws the sea up the <B>long</B>shore twice a day, and caf&eacute; tables "
            "stand <I>dry or wet</I> as it pleases.<UL><LI>spring tide<LI>neap tide</UL>");
        psArticle->Resize({VIEW.cx, 480});
        Mark(*psArticle, "moon", "sea");
        Mark(*psArticle, "up", "twice", UserHiliteColors::COLOR_3);
        Mark(*psArticle, "tables", "dry", UserHiliteColors::COLOR_2);
        Mark(*psArticle, "neap", "neap", UserHiliteColors::COLOR_4);
        // Takes one word out of the middle of a run, which leaves "moon" and "the sea" as two runs
        // of the same colour.
        Select(*psArticle, "draws", "draws");
        psArticle->AddUserHilite(false);
    }
    // The last colour that Mark chose. Removing a highlight afterwards does not change it.
    EXPECT_EQ(ZProf().GetInt("Article", "UserHiliteColor", 0), 4);

    // Tries 21 widths from 40 to 1180. The odd step makes the width alternate between even and
    // odd, so SMALL and LARGE take turns as well: 40 is SMALL, 97 is LARGE.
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
    // All three windows open before anything is highlighted, so none of them knows what the others
    // store later.
    Article psFirst = Show(MakeSections(3, 2));
    Article psSecond = Open(sCommand);
    Article psOnlooker = Open(sCommand);

    Mark(*psFirst, "w0x1", "w1x0");
    // Stores while the window stays open. Section 1 now has a run on disk that the second window
    // has not seen, and the second window is about to change that very section.
    psFirst->StoreUserHilites();
    Mark(*psSecond, "w1x1", "w2x0");
    // The second window stores first, then the first one closes with its older view of the
    // sections, and last the onlooker, which changed nothing and must not write its empty view
    // over the others' runs.
    psSecond.reset();
    psFirst.reset();
    psOnlooker.reset();

    // The second window never showed the first one's run in section 1, so it could not take it
    // away.
    EXPECT_EQ(GetMarked(*OpenAfresh(sCommand)), "[1]w0x1w1x0w1x1w2x0");
}

TEST_F(UserHilites, SurvivePrinting) {
    const Article psArticle = Show("one two three");
    Mark(*psArticle, "two", "two");
    TestViewport sPrinter(*psArticle->GetStyleSheet());
    sPrinter.MakePrinter();
    // The print layout is made from the article that is open on the screen, for a viewport of
    // another kind. The highlights must still be there when the screen draws again.
    EXPECT_TRUE(PrintLayout(*psArticle, sPrinter).LayOut().IsPrintLayout());

    EXPECT_EQ(GetMarked(*psArticle), "[1]two");
}

TEST_F(UserHilites, RemovingTakesAllOfOneArticleAndClearingThoseOfEvery) {
    const std::string sOther = sDatabase.AddArticle(77, "other");
    // The article is a temporary that closes at the end of the statement, and closing stores its
    // highlight. The next two lines work the same way.
    Mark(*Open(sOther), "other", "other");
    // Opened at section 2 and, on the next line, at the start, so that the article's two
    // highlights come from different windows and sections.
    Mark(*Show(MakeSections(3, 9), "anchor=s2"), "w2x1", "w2x1");
    Mark(*Open(sCommand), "w0x1", "w0x1");
    ASSERT_EQ(GetMarked(*Open(sCommand)), "[1]w0x1w2x1");

    // Removes highlights that this object did not make itself, in both sections, and leaves those
    // of the other article alone.
    Attach(sCommand)->RemoveUserHilites();
    EXPECT_EQ(GetMarked(*OpenAfresh(sCommand)), "");
    EXPECT_EQ(GetMarked(*Open(sOther)), "[1]other");

    const Article psArticle = Open(sCommand + " anchor=l1x2");
    Mark(*psArticle, "w1x3", "w1x3");
    psArticle->RemoveUserHilites();
    EXPECT_EQ(GetMarked(*psArticle), "");
    // Removing the highlights must not move the reader, who is still at the line the anchor
    // opened.
    EXPECT_EQ(GetTopLine(*psArticle), "w1x2");

    Mark(*psArticle, "w1x3", "w1x3");
    // Unlike RemoveUserHilites this reaches the other article too, and it leaves nothing at all in
    // the store.
    psArticle->ClearAllUserHilites();
    EXPECT_EQ(GetMarked(*psArticle), "");
    EXPECT_EQ(GetMarked(*Open(sOther)), "");
    EXPECT_EQ(sProfile.Read("hilites.ini"), "");
}

// A run goes only when the reader takes it away. What the store or the article could not give
// this process stays on disk, and the next highlight is added to it.
TEST_F(UserHilites, OutliveAStoreThatCouldNotBeReadWhenTheArticleOpened) {
    namespace fs = std::filesystem;
    Mark(*Show("one two three four"), "one", "one");
    const fs::path sStore = sProfile.GetPath("hilites.ini");
    const fs::path sAside = sProfile.GetPath("aside.ini");
    fs::rename(sStore, sAside);
    // A folder with the name of the store can be neither read nor written as a file, whatever
    // rights the user has. The real store waits under another name.
    fs::create_directory(sStore);
    const Article psArticle = OpenAfresh(sCommand);
    // The store is back before the reader changes anything, but the open article still knows
    // nothing of "one". Adding "three" must join the stored run and not replace it.
    fs::remove(sStore);
    fs::rename(sAside, sStore);

    Mark(*psArticle, "three", "three");
    EXPECT_EQ(GetMarked(*OpenAfresh(sCommand)), "[1]onethree");

    // The store that this process could not read at first is read again by the next article, with
    // what could not be written meanwhile.
    fs::rename(sStore, sAside);
    fs::create_directory(sStore);
    {
        // Opened and closed while the store is out of reach, so "four" cannot be written and stays
        // in the memory of the process.
        const Article psUnread = OpenAfresh(sCommand);
        Mark(*psUnread, "four", "four");
    }
    fs::remove(sStore);
    fs::rename(sAside, sStore);
    // Open and not OpenAfresh: "four" is held by the depot alone until it can be written, and
    // making the depot forget would lose it.
    EXPECT_EQ(GetMarked(*Open(sCommand)), "[1]onethreefour");
}

TEST_F(UserHilites, OutliveAnArticleReadShort) {
    const std::string sWhole = "one two three four five six";
    Mark(*Show(sWhole), "six", "six");
    // Cuts the article short on disk. The run on "six" now has no word to sit on, yet it must
    // survive when "one" is highlighted and stored.
    sDatabase.GetFolder().Write(std::to_string(UID) + ".htm", "one two");
    Mark(*OpenAfresh(sCommand), "one", "one");
    sDatabase.GetFolder().Write(std::to_string(UID) + ".htm", sWhole);
    EXPECT_EQ(GetMarked(*OpenAfresh(sCommand)), "[1]onesix");
}

// One changed byte costs at most the run whose own lines it is in.
TEST_F(UserHilites, OutliveOneChangedByteInTheirSection) {
    // Each pair changes a single byte in the section's name, its heading or its count. With two
    // runs stored, the count becomes unreadable, too low, zero or loses its key, and both runs
    // must be found all the same.
    const struct {
        const char* pszFrom;
        const char* pszTo;
    } asCases[] = {
        {"SectName=7-", "SectName=8-"},
        {"SectName=7-", "SectNbme=7-"},
        {"[7-]", "[7.]"},
        {"[7-_^Hilites]", "[7-_^Hilitfs]"},
        {"N=2", "N=E"},
        {"N=2", "N=1"},
        {"N=2", "N=0"},
        {"N=2", "M=2"},
    };
    for (const auto& sCase : asCases) {
        {
            const Article psArticle = Show("one two three four five");
            // The store is shared by the cases, so the runs of the case before are cleared first.
            psArticle->ClearAllUserHilites();
            Mark(*psArticle, "one", "one");
            Mark(*psArticle, "three", "three");
        }
        std::string sText = sProfile.Read("hilites.ini");
        const size_t nAt = sText.find(sCase.pszFrom);
        // Stops the test if the text to damage is not in the file, since the case would otherwise
        // pass without having damaged anything.
        ASSERT_NE(nAt, std::string::npos) << sText;
        sText.replace(nAt, std::strlen(sCase.pszFrom), sCase.pszTo);
        sProfile.Write("hilites.ini", sText);

        // Adding a run makes the damaged section be read, merged and written again. The check that
        // follows reads the result once more, so a loss at either stage shows.
        Mark(*OpenAfresh(sCommand), "five", "five");
        EXPECT_EQ(GetMarked(*OpenAfresh(sCommand)), "[1]onethreefive") << sCase.pszTo;
    }
}

// Whatever this process could not read or place, the file ends with the stored colour of each word
// that the reader left alone, and the reader's colour of each word that the reader changed.
TEST_F(UserHilites, OnlyTheReaderTakesARunAway) {
    namespace fs = std::filesystem;
    // At most ten words, so that each word's number is one digit and each word has one place in
    // the strings of colours below.
    constexpr int WORDS = 10;
    const auto Words = [](int nCount) {
        std::string sText;
        for (int nWord = 0; nWord < nCount; ++nWord)
            sText += "w" + std::to_string(nWord) + " ";
        return sText;
    };
    // Gives one word a colour from 1 to 4, or takes its highlight away for 0.
    const auto Colour = [](TestArticle& sArticle, int nWord, uint32_t nColor) {
        const std::string sWord = "w" + std::to_string(nWord);
        if (nColor == 0) {
            Select(sArticle, sWord, sWord);
            sArticle.AddUserHilite(false);
        } else {
            Mark(sArticle, sWord, sWord, static_cast<UserHiliteColors::Colors>(nColor));
        }
    };
    // Answers one digit per word, its drawn colour or 0. "0300000000" means that only w1 is
    // highlighted, in colour 3. A drawn run may hold several words, so it is split at the blanks
    // and the number after the "w" picks the place.
    const auto Colours = [&](TestArticle& sArticle) {
        sArticle.PaintView();
        sArticle.IdleUntilLoaded();
        std::string sFound(WORDS, '0');
        for (const ViewportRecord::Text& sRun : sArticle.DrawWholeArticle().asTexts) {
            std::istringstream sWords(sRun.sText);
            for (std::string sWord; sWords >> sWord;)
                sFound[std::stoi(sWord.substr(1))] = static_cast<char>('0' + sRun.nUserHilite);
        }
        return sFound;
    };
    const fs::path sStore = sProfile.GetPath("hilites.ini");
    const fs::path sAside = sProfile.GetPath("aside.ini");
    const std::string sArticleFile = std::to_string(UID) + ".htm";

    // Default seeded, so each run of the test goes through the same cases and a reported case
    // number can be repeated.
    std::minstd_rand sRandom;
    const auto Roll = [&](uint32_t nBelow) { return static_cast<uint32_t>(sRandom() % nBelow); };
    for (int nCase = 0; nCase < 60; ++nCase) {
        std::string sExpected(WORDS, '0');
        {
            const Article psArticle = Show(Words(WORDS));
            psArticle->ClearAllUserHilites();
            for (int nWord = 0; nWord < WORDS; ++nWord) {
                // Leaves six words in ten plain on average: half are never rolled for, and a fifth
                // of the rest roll 0.
                sExpected[nWord] = static_cast<char>('0' + (Roll(2) ? Roll(5) : 0));
                if (sExpected[nWord] != '0')
                    Colour(*psArticle, nWord, sExpected[nWord] - '0');
            }
        }
        const bool bStoreUnreadable = Roll(2) != 0;
        // Half the cases show the whole article, the others its first 1 to 10 words. This is
        // rolled apart from the unreadable store, so the two also occur together.
        const int nShown = Roll(2) ? WORDS : 1 + static_cast<int>(Roll(WORDS));
        if (bStoreUnreadable) {
            fs::rename(sStore, sAside);
            fs::create_directory(sStore);
        }
        sDatabase.GetFolder().Write(sArticleFile, Words(nShown));
        const Article psArticle = OpenAfresh(sCommand);
        if (bStoreUnreadable) {
            fs::remove(sStore);
            fs::rename(sAside, sStore);
        }
        // A word that the reader sets to the colour it shows is left as it is stored.
        const std::string sShownBefore = bStoreUnreadable ? std::string(WORDS, '0') : sExpected;
        std::string sShown = sShownBefore;
        for (uint32_t nEdit = 1 + Roll(3); nEdit > 0; --nEdit) {
            // The reader can only edit words that the article shows; words cut off must keep their
            // stored colour.
            const int nWord = static_cast<int>(Roll(nShown));
            const uint32_t nColor = Roll(5);
            Colour(*psArticle, nWord, nColor);
            sShown[nWord] = static_cast<char>('0' + nColor);
        }
        for (int nWord = 0; nWord < WORDS; ++nWord) {
            // Compares the first and the last state, not the single edits. If 3 is stored but
            // unreadable, the reader sees 0; setting 2 and then 0 again ends where it began, so
            // the 3 must remain.
            if (sShown[nWord] != sShownBefore[nWord])
                sExpected[nWord] = sShown[nWord];
        }
        sDatabase.GetFolder().Write(sArticleFile, Words(WORDS));
        // The edited article is still open here, so its changes must be on disk without waiting
        // for it to close.
        EXPECT_EQ(Colours(*OpenAfresh(sCommand)), sExpected)
            << "case " << nCase << (bStoreUnreadable ? ", store unreadable" : "") << ", " << nShown
            << " words shown";
    }
}

TEST_F(UserHilites, AreSteppedThroughWithoutWrapping) {
    const Article psArticle = Show(MakeSections(2, 9));
    Mark(*psArticle, "w0x3", "w0x3");
    EXPECT_TRUE(psArticle->ShowNextUserHilite());
    EXPECT_EQ(GetTopLine(*psArticle), "w0x3");
    // The only highlight is already at the top of the view. Starting over would find it again, so
    // false shows that the search ends at the end of the article.
    EXPECT_FALSE(psArticle->ShowNextUserHilite());
}

TEST_F(UserHilites, AreNeitherMadeNorShownNorLostWhileSwitchedOff) {
    Mark(*Show("one two"), "one", "one");
    // The first article was a temporary and has closed, so "one" is stored before the switch goes
    // off.
    Configure("EnableUserHilites", "false");
    {
        const Article psArticle = Open(sCommand);
        Mark(*psArticle, "two", "two");
        psArticle->ClearAllUserHilites();
        EXPECT_EQ(GetMarked(*psArticle), "");
    }
    Configure("EnableUserHilites", "true");
    // "two" is absent because it was never made, and "one" is back because clearing did nothing
    // while switched off.
    EXPECT_EQ(GetMarked(*OpenAfresh(sCommand)), "[1]one");
}

} // namespace
