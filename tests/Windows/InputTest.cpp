/*
 * Plays mouse and keyboard input into an article window and checks what comes out: commands in the
 * frame's list, message boxes, the selection and highlights on the screen. Positions are given by
 * At as a column and a line of the text, so the expected words follow from counting characters in
 * the markup's visible text. Some tests hook a callback that runs in the middle of a command or
 * message, to open another article or answer from there. GetSelection reads the selection by way
 * of a search command and empties the frame's list first, so a test has to check earlier commands
 * before it calls it.
 */
#include "ArticleBase/Links/ZGroupLink.h"
#include "HostLibs/Settings/ZProf.h"
#include "HostLibs/Strings/StringTable.h"
#include "Windows/support/Articles.h"
#include "Windows/support/TestHost.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Strings = std::vector<std::string>;

/// The selected words, as the host's search gets them.
std::string GetSelection(TestHost& sHost) {
    sHost.sFrame.asCommands.clear();
    sHost->Send(AWM_ARTICLE_COMMAND, ArticleCommand::SEARCH_SELECTION);
    const std::string sStart = "search stringref=<";
    // No command at all means that nothing was selected.
    if (sHost.sFrame.asCommands.empty())
        return {};
    const std::string sCommand = sHost.sFrame.asCommands.back();
    EXPECT_TRUE(sCommand.starts_with(sStart) && sCommand.ends_with('>')) << sCommand;
    // Takes off the start and the closing bracket, so "search stringref=<two three>" gives "two
    // three".
    return sCommand.substr(sStart.size(), sCommand.size() - sStart.size() - 1);
}

bool ShowsHilite(TestHost& sHost) {
    // Highlights may appear only once the article has loaded, so the pixels are counted after
    // that.
    sHost.WaitUntilLoaded();
    return sHost.GetPixels().Count(TestHost::HILITE) > 0;
}

void HiliteFirstWord(TestHost& sHost) {
    sHost.Drag(sHost.At(0, 0), sHost.At(2, 0));
    // The color is chosen first because NotifyUserHilite is told only whether to add or remove.
    sHost->SetUserHiliteColor(UserHiliteColors::COLOR_1);
    sHost->NotifyUserHilite(true);
}

} // namespace

TEST(Mouse, ADragSelectsWordsAndAClickEndsTheSelection) {
    TestHost sHost;
    sHost.Open("one two three four");
    const Pixels sPlain = sHost.GetPixels();

    // Column 5 lies within "two", columns 4 to 6, and column 9 within "three", columns 8 to 12.
    // The selection grows to whole words, from 4 to 12, and leaves the neighbors at 2 and 14
    // alone.
    sHost.Drag(sHost.At(5, 0), sHost.At(9, 0));
    const CRect sSelection = sHost.GetPixels().Find(TestHost::SELECTION);
    EXPECT_TRUE(sSelection.Contains(sHost.At(4, 0)) && sSelection.Contains(sHost.At(12, 0)));
    EXPECT_FALSE(sSelection.Contains(sHost.At(2, 0)) || sSelection.Contains(sHost.At(14, 0)));
    EXPECT_EQ(GetSelection(sHost), "two three");
    EXPECT_EQ(GetCapture(), nullptr);

    sHost.Click(sHost.At(1, 0));
    EXPECT_TRUE(sHost.GetPixels() == sPlain);
}

// Two pixels in both directions still make a click, while three in either one make a drag. With
// DragSelect off there is nothing to drag, so even nine pixels leave a click.
TEST(Mouse, APressThatMovesThreePixelsIsNoClick) {
    const struct {
        const char* pszOptions;
        POINT sMove;
        size_t nClicks;
    } asCases[] = {
        {"", {2, -2}, 1}, {"", {3, 0}, 0}, {"", {0, -3}, 0}, {"DragSelect=false", {9, 0}, 1}};
    for (const auto& sCase : asCases) {
        TestHost sHost({.sStyleOptions = sCase.pszOptions});
        sHost.Open(MakeLink("go", "hot text"));
        const POINT sFrom = sHost.At(1, 0);
        sHost.Drag(sFrom, {sFrom.x + sCase.sMove.x, sFrom.y + sCase.sMove.y});
        // The parentheses make a list of nClicks times "go", which is empty for 0.
        EXPECT_EQ(sHost.sFrame.asCommands, Strings(sCase.nClicks, "go")) << &sCase - asCases;
    }
}

TEST(Mouse, RestingBelowTheWindowKeepsScrolling) {
    TestHost sHost;
    sHost.Open(MakeLines(100));
    sHost.MoveMouse(sHost.At(1, 0));
    sHost.PressButton();
    sHost.MoveMouse({20, TestHost::HEIGHT + 20});
    // Taken after the move's own scrolling. The 20 pixels awaited below must come without any
    // further mouse message.
    const int nAfterTheMove = sHost.GetScrollInfo().nPos;
    sHost.WaitUntil([&] { return sHost.GetScrollInfo().nPos >= nAfterTheMove + 20; });
    sHost.ReleaseButton();
    EXPECT_TRUE(GetSelection(sHost).starts_with("line1 text"));
}

TEST(Mouse, LosingTheCaptureEndsTheDrag) {
    TestHost sHost;
    sHost.Open("one two " + MakeLink("go", "three"));
    sHost.MoveMouse(sHost.At(1, 0));
    sHost.PressButton();
    sHost.MoveMouse(sHost.At(5, 0));
    // From here on the drag is over: the move to column 10 must not add "three", and the release
    // over the link must not follow it.
    ReleaseCapture();
    sHost.MoveMouse(sHost.At(10, 0));
    sHost.ReleaseButton();
    EXPECT_TRUE(sHost.sFrame.asCommands.empty());
    EXPECT_EQ(GetSelection(sHost), "one two");
}

// The first click of a double click follows a link; the second follows none, and the double
// click looks up only a word with a letter or a digit.
TEST(Mouse, ADoubleClickLooksTheWordUp) {
    // Column 5 falls on "two" or on the second dash, and column 3 on the blank after "one". In the
    // link cases only the link's own command may arrive, with no dictionary lookup after it.
    const struct {
        std::string sMarkup;
        int nColumn;
        Strings asCommands;
    } asCases[] = {
        {"one two three", 5, {"dictiona stringref=two"}},
        {"one two three", 3, {}},
        {"one -- three", 5, {}},
        {"one " + MakeLink("go", "two"), 5, {"go"}},
        {"one <A HREF=\"http://tides.invalid/\">two</A>", 5, {"article url=http://tides.invalid/"}},
    };
    for (const auto& sCase : asCases) {
        TestHost sHost;
        sHost.Open(sCase.sMarkup);
        sHost.DoubleClick(sHost.At(sCase.nColumn, 0));
        EXPECT_EQ(sHost.sFrame.asCommands, sCase.asCommands) << &sCase - asCases;
    }
}

// A link that opens another article leaves that article's word under the pointer for the second
// click, which the reader aimed at the link.
TEST(Mouse, ADoubleClickOnALinkThatOpensAnotherArticleLooksNothingUp) {
    TestHost sHost;
    sHost.Open("one " + MakeLink("go", "two"));
    // Runs during the first click and lets the new article settle, so the second click at column 5
    // falls on "alphabet". A lookup of that word would add a second command.
    sHost.sFrame.sOnCommand = [&](const std::string&) {
        sHost->AcceptArticleCommand(sHost.sDatabase.AddArticle(2, "alphabet soup", "Next").c_str());
        sHost.Settle();
    };
    sHost.DoubleClick(sHost.At(5, 0));
    EXPECT_EQ(sHost.sFrame.asCommands, Strings{"go"});
}

TEST(Mouse, TheCursorChangesOverALink) {
    TestHost sHost;
    sHost.Open("plain " + MakeLink("go", "link"));
    sHost.MoveMouse(sHost.At(1, 0));
    const HCURSOR hPlain = GetCursor();
    sHost.MoveMouse(sHost.At(7, 0));
    EXPECT_NE(GetCursor(), hPlain);
    sHost.MoveMouse(sHost.At(2, 0));
    EXPECT_EQ(GetCursor(), hPlain);
}

TEST(Mouse, AGroupLinkGoesToTheHostAsAMenu) {
    TestHost sHost;
    sHost.Open(MakeLink("TXRGroup Count=2 MD=ART I1=[CMD=[first] NAME=A] I2=[CMD=[second] NAME=B]",
                        "group"));
    POINT sPoint{};
    // The message carries a pointer to a point in screen coordinates and one to the group link.
    // GetLink counts from 0, so 1 picks the second entry, and following it from inside the message
    // must send its command.
    sHost.sOnMessage = [&](UINT nMessage, WPARAM nPoint, LPARAM nLink) {
        ASSERT_EQ(nMessage, AWM_GROUP_LINK_MENU);
        sPoint = sHost.ScreenToClient(*reinterpret_cast<POINT*>(nPoint));
        sHost->NotifyLinkSelection(*reinterpret_cast<ZGroupLink*>(nLink)->GetLink(1));
    };
    sHost.Click({9, 8});
    EXPECT_EQ(std::pair(sPoint.x, sPoint.y), std::pair(9L, 8L));
    EXPECT_EQ(sHost.sFrame.asCommands, Strings{"second"});
}

// The window shows "a<b>, c2! d", so column 10 is the final d. The search drops punctuation, which
// also keeps the text's own brackets from mixing with those around the command's words.
TEST(Commands, ASearchSendsOnlyWordsAndLeavesTheClipboardEmpty) {
    TestHost sHost;
    sHost.Open("a&lt;b&gt;, c2! d");
    sHost.Drag(sHost.At(0, 0), sHost.At(10, 0));
    EXPECT_EQ(GetSelection(sHost), "ab c2 d");
    EXPECT_EQ(CountClipboardFormats(), 0);

    sHost.PressKeys({VK_CONTROL, 'C'});
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    // Ends the selection. The search that follows sends nothing, but it must still empty the
    // clipboard of the text just copied.
    sHost.Click(sHost.At(30, 5));
    EXPECT_EQ(GetSelection(sHost), "");
    EXPECT_EQ(CountClipboardFormats(), 0);
}

// Each request must bring exactly one box with its own caption and text, and none may send a
// command to the frame.
TEST(Commands, WhatCannotBeDoneIsToldToTheReader) {
    using enum StringId;
    const struct {
        std::function<void(ZArticleChildWindow&)> sRequest;
        StringId eCaption;
        StringId eText;
    } asCases[] = {
        {&ZArticleChildWindow::CmCopy, COPY_FAILED, SELECT_TEXT_FIRST},
        {&ZArticleChildWindow::CopyToOrviSearch, COPY_TO_SEARCH_FAILED, SELECT_TEXT_FIRST},
        {&ZArticleChildWindow::CopyToNotebook, COPY_TO_NOTEBOOK_FAILED, SELECT_TEXT_FIRST},
        {&ZArticleChildWindow::CopyToJournal, COPY_TO_JOURNAL_FAILED, SELECT_TEXT_FIRST},
        {&ZArticleChildWindow::ShowNextUserHilite, NO_NEXT_HILITE_CAPTION, NO_NEXT_HILITE},
        {&ZArticleChildWindow::ShowNextSearchHilite, NO_NEXT_SEARCH_HIT_CAPTION,
         NO_NEXT_SEARCH_HIT},
        {[](auto& sWindow) { sWindow.NotifyUserHilite(true); }, ADD_HILITE_FAILED,
         SELECT_TEXT_FIRST},
        {[](auto& sWindow) { sWindow.NotifyUserHilite(false); }, REMOVE_HILITE_FAILED_CAPTION,
         REMOVE_HILITE_FAILED},
    };
    TestHost sHost;
    sHost.Open("nothing is selected");
    for (const auto& sCase : asCases) {
        sHost.asBoxes.clear();
        sCase.sRequest(*sHost.psWindow);
        ASSERT_EQ(sHost.asBoxes.size(), 1U) << &sCase - asCases;
        EXPECT_EQ(sHost.asBoxes[0].sCaption, getString(sCase.eCaption));
        EXPECT_EQ(sHost.asBoxes[0].sText, getString(sCase.eText));
    }
    EXPECT_TRUE(sHost.sFrame.asCommands.empty());
}

// A file's article is in no database, so it asks for no contents; with an id of its own it may ask
// for related items.
TEST(Commands, OnlyAnArticleWithAnIdAsksForItsContentsOrRelatedItems) {
    TestHost sHost;
    const std::string sFile = "article file=\"" + sHost.sProfile.Write("tides.htm", "tides") + "\"";
    const struct {
        std::string sCommand;
        Strings asCommands;
    } asCases[] = {
        {sFile, {}},
        {sFile + " uid=5", {"related_items uid=5", "<!quiet><related_items uid=5>"}},
        {sHost.sDatabase.AddArticle(2, "tides", "Tides"),
         {"related_items uid=2 title=\"Tides\"",
          "table_of_contents tag=tst md=ART uid=2 title=\"Tides\"",
          "<!quiet><related_items uid=2 title=\"Tides\">",
          "<!quiet><table_of_contents tag=tst md=ART uid=2 title=\"Tides\">"}},
    };
    for (const auto& sCase : asCases) {
        sHost->AcceptArticleCommand(sCase.sCommand.c_str());
        sHost.WaitUntilLoaded();
        // Drops whatever opening the article sent, so that the list holds only the four requests
        // below.
        sHost.sFrame.asCommands.clear();
        // Both requests are made aloud first and then quietly, which is the order of the expected
        // lists. A quiet command is the same one in brackets behind "<!quiet>".
        for (const bool bQuiet : {false, true}) {
            sHost->ShowRelatedItems(bQuiet);
            sHost->ShowTableOfContents(bQuiet);
        }
        EXPECT_EQ(sHost.sFrame.asCommands, sCase.asCommands) << sCase.sCommand;
    }
}

TEST(Commands, TheArticleWindowTakesMenuCommands) {
    TestHost sHost;
    sHost.Open("one two");
    // The commands go straight to the inner article window, not to the window that holds it.
    const CWnd sArticle(sHost->GetArticleWindowHandle());
    sHost.Drag(sHost.At(0, 0), sHost.At(2, 0));
    sArticle.Send(WM_COMMAND, ArticleWindowCommand::ADD_USER_HILITE);
    sArticle.Send(WM_COMMAND, ArticleWindowCommand::WORD_PROCESSOR_PASTE);
    EXPECT_TRUE(ShowsHilite(sHost));
    EXPECT_EQ(sHost.sFrame.asCommands, Strings{"!WordProcessorPaste"});
}

TEST(Commands, DeveloperKeysNeedTheirSetting) {
    TestHost sHost;
    sHost.Open("the source");
    const auto sFormerFolder = std::filesystem::current_path();
    // The keys write their files to the current directory, so it is moved to the profile's folder
    // for the test and set back at the end.
    std::filesystem::current_path(sHost.sProfile.GetPath());
    for (const bool bOn : {false, true}) {
        // The setting changes while the window is open, so it has to be read when a key is
        // pressed. The round without it comes first, while none of the files exists yet.
        if (bOn)
            ZProf().Set("DevParm", "ArticleDump", "true");
        for (const WORD nKey : {'D', 'I', 'R'})
            sHost.PressKeys({VK_CONTROL, nKey});
        for (const char* pszFile : {"artdump.htm", "ArtInfo.txt", "AvMemoryReport.txt"})
            EXPECT_EQ(sHost.sProfile.Read(pszFile).empty(), !bOn) << pszFile;
    }
    std::filesystem::current_path(sFormerFolder);
}

TEST(Hilites, GoOnlyWhenTheReaderAgrees) {
    for (const auto psRemove : {&ZArticleChildWindow::NotifyRemoveUserHilite,
                                &ZArticleChildWindow::ClearAllUserHilites}) {
        TestHost sHost;
        sHost.Open("one two");
        HiliteFirstWord(sHost);
        // No comes first, since the highlight must survive it to be there for the yes.
        for (const int nAnswer : {IDNO, IDYES}) {
            sHost.nAnswer = nAnswer;
            std::invoke(psRemove, sHost.psWindow);
            EXPECT_EQ(ShowsHilite(sHost), nAnswer == IDNO);
        }
    }
}

// Backup and sync tools hold a file for a moment. The runs stored before stay with the new one.
TEST(Hilites, OutliveAStoreThatAnotherProgramHeldWhenTheArticleOpened) {
    TestHost sHost;
    const std::string sStore =
        sHost.sProfile.Write("hilites.ini", "[1-]\r\nSectName=1-\r\n[1-_^Hilites]\r\nN=1\r\n"
                                            "[1-_^Hilites_0]\r\nR1=0\r\nR2=0\r\nT=2\r\n");
    // A share mode of 0 keeps everyone else from opening the file until the handle is closed. The
    // article thus opens without its stored highlights, and the later store must add to the file's
    // content instead of replacing it.
    HANDLE hHeld = CreateFileA(sStore.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(hHeld, INVALID_HANDLE_VALUE);
    sHost.Open("one two three four");
    CloseHandle(hHeld);

    sHost.Drag(sHost.At(8, 0), sHost.At(10, 0));
    sHost->SetUserHiliteColor(UserHiliteColors::COLOR_1);
    sHost->NotifyUserHilite(true);
    const std::string sStored = sHost.sProfile.Read("hilites.ini");
    EXPECT_NE(sStored.find("R1=0\r\nR2=0\r\nT=2"), std::string::npos) << sStored;
    // "three" starts at position 8, so the new run is stored as 8 to 8, in color 1, beside the old
    // run at 0.
    EXPECT_NE(sStored.find("R1=8\r\nR2=8\r\nT=1"), std::string::npos) << sStored;
}

// Removing where nothing is highlighted brings no box here, because there is a selection. Without
// one, the same request is refused with a message.
TEST(Hilites, HighlightingTheSelectionEndsIt) {
    for (const bool bOn : {true, false}) {
        TestHost sHost;
        sHost.Open("one two three");
        sHost.Drag(sHost.At(0, 0), sHost.At(5, 0));
        sHost->NotifyUserHilite(bOn);
        EXPECT_EQ(ShowsHilite(sHost), bOn);
        EXPECT_EQ(GetSelection(sHost), "") << bOn;
        EXPECT_TRUE(sHost.asBoxes.empty());
    }
}

TEST(Hilites, AreThereWhenTheArticleIsOpenedAgainFromInsideACommand) {
    TestHost sHost;
    const std::string sDatabase = TestDatabase::NAME;
    // The article is later asked for by its id alone, which needs the database to be known.
    sHost->SetDatabase(sDatabase);
    sHost.Open("one " + MakeLink("again", "link"));
    HiliteFirstWord(sHost);
    // Opens the same article again while the click's command is still running. The highlight must
    // come back with it, so it has to be stored by then.
    sHost.sFrame.sOnCommand = [&](const std::string&) {
        sHost->AcceptArticleUId(1);
        sHost.Settle();
    };
    sHost.Click(sHost.At(5, 0));
    EXPECT_EQ(sHost.sFrame.asCommands.size(), 1U);
    EXPECT_TRUE(ShowsHilite(sHost));
}
