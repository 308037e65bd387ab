/*
 * Opens articles from a command line, a database id, a stretch of a file or text in memory, then
 * moves, resizes, bookmarks, prints and dumps them, checking the painted lines and the view's
 * state. A test usually adds an article through the shared fixture, opens it with Show or Open,
 * acts on it and reads back what PaintView recorded. The expected numbers rest on a regular
 * geometry: a line of regular text is 16 pixels high, a character 8 wide, and each line of
 * MakeSections holds four characters such as w1x3. Settings and style sheets are written before
 * the article that reads them is opened, so that order has to stay.
 */
#include "ArticleBase/Document/PrintLayout.h"
#include "ArticleFixture.h"
#include "HostLibs/Files/ZCmdLine.h"
#include "HostLibs/Settings/ZProf.h"
#include "support/BmpWriter.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <ostream>

namespace {

using Opening = ArticleFixture;

// The neighbours show whether reading stops at the article's own bounds. The id 769 does not fit
// in a byte: cut to eight bits it would read 1. The title comes from the header, with its entity
// decoded and its tags dropped, while the TITLE element in the markup is neither shown nor used.
TEST_F(Opening, ACommandGivesTheTextTheTitleAndTheLocation) {
    sDatabase.AddArticle(6, "before");
    sCommand = sDatabase.AddArticle(769, "<TITLE>Not this</TITLE>tides", "Ebb &amp; <B>flow</B>");
    sDatabase.AddArticle(8, "after");

    for (const std::string& sEach : {sCommand, std::string("article seqnum=3")}) {
        const Article psArticle = Open(sEach);
        EXPECT_EQ(GetLines(psArticle->PaintView()), "tides");
        EXPECT_EQ(psArticle->GetUId(), 769);
        EXPECT_EQ(psArticle->GetSurface().sTitle, "Ebb & flow");
        EXPECT_NE(psArticle->GetMediaLocation(), nullptr);
    }
}

TEST_F(Opening, TheIndexGivesTheTitleThatTheHeaderLacks) {
    sDatabase.AddToTitleIndex(UID, "From the index");
    EXPECT_EQ(Show("text")->GetTitle(), "From the index");
}

// An article built from a database name and an id shows the text but reports an empty title and no
// media location, although the header has a title. Opening by command fills in both.
TEST_F(Opening, AnIdGivesTheTextAlone) {
    sDatabase.AddArticle(UID, "<HTML>tides</HTML>", "Tides");
    sDatabase.AddArticle(8, "after");
    TestArticle sArticle(TestDatabase::NAME, UID, ZMediaDescriptor("ART"));
    sArticle.Attach();

    EXPECT_EQ(GetLines(sArticle.PaintView()), "tides");
    EXPECT_EQ(sArticle.GetTitle(), "");
    EXPECT_EQ(sArticle.GetMediaLocation(), nullptr);
}

TEST_F(Opening, ReadsTheStretchOfAFile) {
    // The file name has a space, so the command must quote it.
    const std::string sFile = "article file=\"" + sProfile.Write("a b.htm", "0123456789") + "\" ";
    // A missing size reads to the end of the file: offset 7 of ten characters leaves 789. A
    // negative offset or size gives an empty view instead of being clamped to zero.
    const std::pair<const char*, const char*> asCases[] = {{"", "0123456789"},
                                                           {"offset=7", "789"},
                                                           {"offset=2 size=3", "234"},
                                                           {"offset=-1", ""},
                                                           {"size=-1", ""}};
    for (const auto& [pszKeys, pszShown] : asCases)
        EXPECT_EQ(GetLines(Open(sFile + pszKeys)->PaintView()), pszShown) << pszKeys;
}

TEST_F(Opening, CopiesTextFromMemory) {
    // A size of 0 means that the text runs to its terminator, and a positive size counts
    // characters even across a NUL, which is shown as a blank. A negative size or a null pointer
    // gives an empty article, whatever the other argument is.
    const struct {
        const char* pacText;
        int32_t lSize;
        const char* pszShown;
    } asCases[] = {{"one two", 0, "one two"}, {"one two", 3, "one"}, {"a\0b", 3, "a b"},
                   {"one", -1, ""},           {nullptr, 0, ""},      {nullptr, 5, ""}};
    for (const auto& sCase : asCases) {
        TestArticle sArticle(sCase.pacText, sCase.lSize);
        sArticle.Attach();
        EXPECT_EQ(GetLines(sArticle.PaintView()), sCase.pszShown);
        sArticle.IdleUntilLoaded();
        EXPECT_FALSE(sArticle.sVerticalBar.bShown);
    }
}

TEST_F(Opening, CaptionsHaveTheirOwnStyleAndMarginsAndNarrowViewsNone) {
    TestStyleSheet::Install(sProfile, "Margin=20\nRightMargin=30\nCaptionMargin=4\n");
    // Margins hold as long as they leave at least half the width. In the body 20 + 30 = 50 fits a
    // view of 100 but not one of 99; in a caption 4 + 4 = 8 fits 16 but not 15. Beyond that the
    // text starts at 0, and the line height stays as it was.
    const struct {
        bool bCaption;
        uint32_t nWidth;
        int32_t lLeft;
        int32_t lLineHeight;
    } asCases[] = {{false, 100, 20, 16}, {false, 99, 0, 16}, {true, 16, 4, 12}, {true, 15, 0, 12}};
    for (const auto& sCase : asCases) {
        TestArticle sArticle("a", 0, sCase.bCaption);
        sArticle.Attach({sCase.nWidth, 100});
        const ViewportRecord::Text sRun = sArticle.PaintView().asTexts.at(0);
        EXPECT_EQ(sRun.sAt.X, sCase.lLeft) << sCase.nWidth;
        EXPECT_EQ(sRun.sSize.cy, sCase.lLineHeight);
        EXPECT_EQ(sArticle.GetBaseStyle(), sCase.lLineHeight);
    }
}

// So a host that moves it, to keep the reader's files elsewhere, gives the databases whole paths.
TEST_F(Opening, ADatabasesRelativePathIsTakenFromTheInstallFolder) {
    const std::string sOpen = sDatabase.AddArticle(UID, "found");
    const std::string sDataPath =
        std::filesystem::relative(sDatabase.GetFolder().GetPath(), sProfile.GetPath()).string();
    // The stored path is relative to the profile folder, which is the install folder at this
    // point.
    ZProf().Set((std::string("Database:") + TestDatabase::NAME).c_str(), "DataPath",
                sDataPath.c_str());
    EXPECT_EQ(GetLines(Open(sOpen)->PaintView()), "found");

    // Not a sibling of the program folder, where the relative path would lead to the same place.
    const TempDir sReadersFolder;
    const std::string sInstallDir = sReadersFolder.GetPath("reader");
    std::filesystem::create_directory(sInstallDir);
    // The program folder stays where the relative path would still lead to the database. The blank
    // view that follows therefore shows that the install folder alone is the base.
    SetHostPaths({.sProgramDir = sProfile.GetPath(), .sInstallDir = sInstallDir});
    EXPECT_EQ(GetLines(Open(sOpen)->PaintView()), "");
    // A whole path does not depend on the install folder, so the same command finds the article
    // again.
    ZProf().Set((std::string("Database:") + TestDatabase::NAME).c_str(), "DataPath",
                sDatabase.GetFolder().GetPath().c_str());
    EXPECT_EQ(GetLines(Open(sOpen)->PaintView()), "found");
}

TEST_F(Opening, WithoutAStyleSheetTheViewIsBlank) {
    // The sheet has to be gone before the article opens. The calls after that take the article
    // through navigation, idle loading, selection and a click, each of which must cope with having
    // no layout.
    std::filesystem::remove(sProfile.GetPath("brimlows.sty"));
    const Article psArticle = Show(MakeSections(2, 9), "anchor=s1");
    psArticle->Navigate(ZCmdLine(sDatabase.AddArticle(8, "other")));
    psArticle->IdleUntilLoaded();
    psArticle->ExtendSelection({5, 5});
    psArticle->OnClick({5, 5});

    EXPECT_EQ(GetLines(psArticle->PaintView()), "");
    EXPECT_EQ(psArticle->FindNext("other"), FindOutcome::NOT_FOUND);
    EXPECT_EQ(psArticle->GetBaseStyle(), 0);
    EXPECT_TRUE(psArticle->GetPrintFormat().asAreas.empty());
}

// Without a page format there are no print areas, but the view needs none to lay out its text.
TEST_F(Opening, ASheetWithoutAPageFormatStillShowsTheText) {
    TestStyleSheet::Install(sProfile, "NumberOfPageFormats=0\n");
    const Article psArticle = Show("text");
    EXPECT_EQ(GetTopLine(*psArticle), "text");
    EXPECT_TRUE(psArticle->GetPrintFormat().asAreas.empty());
}

TEST_F(Opening, StartsAtTheAnchorOrElseTheOffset) {
    sCommand = sDatabase.AddArticle(UID, MakeSections(3, 9));
    const std::pair<const char*, const char*> asCases[] = {
        {"anchor=s2", "w2x0"}, {"anchor=l1x3", "w1x3"},        {"anchor=nowhere", "w0x0"},
        {"start=13", "w0x3"},  {"anchor=s1 start=13", "w1x0"}, {"anchor= start=13", "w0x3"},
        {"start=33", "w0x8"},  {"start=-13", "w0x0"},          {"start=9999", "w0x0"}};
    for (const auto& [pszKeys, pszTop] : asCases)
        EXPECT_EQ(GetTopLine(*Open(sCommand + " " + pszKeys)), pszTop) << pszKeys;
}

TEST_F(Opening, AStartOffsetWorksInTheLastLineAndWithoutLines) {
    // Offset 34 lies in characters 32 to 35, the last line, which has no later line to mark its
    // end. It still comes to the top of the view, although nothing follows to fill the space
    // below.
    EXPECT_EQ(GetTopLine(*Show(MakeSections(1, 9), "start=34")), "w0x8");
    // A rule alone yields no line of text to which the offset could be matched, so the test asks
    // only that loading completes.
    EXPECT_TRUE(Open(sDatabase.AddArticle(8, "<HR>") + " start=5")->IsLoaded());
}

TEST_F(Opening, FindsAnAnchorAlthoughTheSectionAnchorsAreNotFlagged) {
    // Seven breaks are more than the five lines of a view, so the top line tells which of the
    // anchors was reached.
    const std::string sLong = "<BR>.<BR>.<BR>.<BR>.<BR>.<BR>.<BR>";
    // The outline names a and b, but c is only an anchor inside the text that follows b. The
    // search must go on into that text and not stop at the outline's entries.
    const Article psArticle = Show("<TXROUTLINE><TXRLI ANCHOR=a><TXRLI ANCHOR=b></TXROUTLINE>"
                                   "<A NAME=a></A>one" +
                                       sLong + "<A NAME=b></A>two" + sLong + "<A NAME=c></A>three",
                                   "anchor=c");
    EXPECT_EQ(GetTopLine(*psArticle), "three");
}

using Navigation = ArticleFixture;

TEST_F(Navigation, WithinTheArticleKeepsTheLayout) {
    const Article psArticle = Show(MakeSections(6, 9), "anchor=s3");
    // Kept for comparison at the end: if a step laid the article out afresh, this section would
    // have a new cell.
    const AvCell* psSection = psArticle->GetSectionCell(3);

    // The steps run in sequence, each from where the last one stopped. An unknown anchor leaves
    // the view at w3x4, whereas opening with one starts at the top; a command without a place does
    // go to the top.
    const std::pair<const char*, const char*> asSteps[] = {
        {"anchor=l3x4", "w3x4"}, {"anchor=nowhere", "w3x4"}, {"anchor=l5x2", "w5x2"}, {"", "w0x0"},
        {"start=9", "w0x2"},     {"anchor=s3", "w3x0"}};
    for (const auto& [pszKeys, pszTop] : asSteps) {
        psArticle->Navigate(ZCmdLine(sCommand + " " + pszKeys));
        EXPECT_EQ(GetTopLine(*psArticle), pszTop) << pszKeys;
    }
    EXPECT_EQ(psArticle->GetSectionCell(3), psSection);
}

TEST_F(Navigation, ToAnArticleThatIsNotFoundShowsNothing) {
    const Article psFromFile = Show("old text");
    TestArticle sFromText("old text", 0);
    sFromText.Attach();

    // Both origins are tried, a database article and text from memory. After the failed move
    // neither may keep its old text or id.
    for (TestArticle* psArticle : {psFromFile.get(), &sFromText}) {
        psArticle->Navigate(ZCmdLine("article uid=99"));
        EXPECT_EQ(GetLines(psArticle->PaintView()), "");
        EXPECT_EQ(psArticle->GetUId(), 0);
    }
}

TEST_F(Navigation, ToAnotherArticlePutsTheSheetsLookBack) {
    const std::string sPaper = sProfile.Write("paper.bmp", MakeBmp(4, 4, 0));
    const Article psArticle =
        Show("<BODY BGCOLOR=#FF0000 BACKGROUND=\"file://" + sPaper + "\">red");
    const TestViewport& sSurface = psArticle->GetSurface();
    // These are assertions because the checks after the move would prove nothing if the colour and
    // the wallpaper had never been applied.
    ASSERT_EQ(sSurface.sBackgroundColor, ZColor(255, 0, 0));
    ASSERT_TRUE(sSurface.sWallpaper);

    psArticle->Navigate(
        ZCmdLine(sDatabase.AddArticle(8, MakeSections(3, 9), "Next") + " anchor=s1"));
    EXPECT_EQ(GetTopLine(*psArticle), "w1x0");
    EXPECT_EQ(sSurface.sTitle, "Next");
    EXPECT_EQ(sSurface.sBackgroundColor, ZColor(255, 255, 255));
    EXPECT_FALSE(sSurface.sWallpaper);
}

TEST_F(Navigation, ABookmarkReturnsToTheNearestLabel) {
    sCommand = sDatabase.AddArticle(UID, MakeSections(2, 9) + "<A NAME=\"x file=y\"></A>end", "T");
    // Before the first paint there is no place to record, so the bookmark drops the anchor that
    // was not found and keeps the unrelated key.
    const Article psArticle = Attach(sCommand + " anchor=nowhere extra=1");
    EXPECT_EQ(psArticle->GetBookmark().GetCommand(), sCommand + " extra=1");

    psArticle->PaintView();
    psArticle->PixelScroll(ArtGlobal::DOWN, 2 * LINE + 3);
    EXPECT_EQ(psArticle->GetBookmark().GetName(), "T");
    EXPECT_EQ(psArticle->GetBookmark().GetCommand(), sCommand + " extra=1 anchor=l0x2");

    // This name holds a blank and an equals sign. Unless the bookmark quotes it, the command would
    // be split into an anchor x and a separate file key when it is opened again.
    psArticle->GoToAnchor("x file=y");
    const std::string sBookmark = psArticle->GetBookmark().GetCommand();
    EXPECT_EQ(sBookmark, sCommand + " extra=1 anchor=\"x file=y\"");
    EXPECT_EQ(GetTopLine(*Open(sBookmark)), "end");
}

using FontSize = ArticleFixture;

TEST_F(FontSize, ScalesTheTextAndIsRemembered) {
    // With this negative multiplier the small size leaves text at 16 pixels; FontSizeOrder, which
    // does not set it, expects 12.
    Configure("Size1FontMult", "-2");
    const Article psArticle = Show("text");
    const std::pair<ZArticleFont::FontSizes, uint32_t> asCases[] = {
        {ZArticleFont::LARGE, 24}, {ZArticleFont::REGULAR, 16}, {ZArticleFont::SMALL, 16}};
    for (const auto& [eSize, nHeight] : asCases) {
        psArticle->SetFontSize(eSize);
        EXPECT_EQ(psArticle->PaintView().asTexts.at(0).sSize.cy, nHeight);
        EXPECT_EQ(Open(sCommand)->GetFontSize(), eSize);
    }

    // Stored names are matched by case, so the lower-case word counts as unknown and gives the
    // regular size. The loop ended on small, so regular cannot be left over from it.
    ZProfile(INI_USER).Set("Article", "FontSize", "large");
    EXPECT_EQ(Open(sCommand)->GetFontSize(), ZArticleFont::REGULAR);
}

TEST_F(FontSize, OfAnotherWindowAppliesToEverySectionOfTheNextRootCell) {
    const Article psArticle = Show(MakeSections(3, 9));
    // The size is changed through a second window, and the first one learns of it only when it
    // builds its next root cell.
    Open(sCommand)->SetFontSize(ZArticleFont::LARGE);
    psArticle->GoToAnchor("s2");
    psArticle->IdleUntilLoaded();

    // 27 lines of 24 pixels make 648. A section still laid out at the regular size would take 9 *
    // 8 = 72 off that.
    EXPECT_EQ(psArticle->GetRootCell()->GetContentHeight(), 27 * 24);
}

/// What the layout of plain text took from the measures of its style.
struct Measured {
    int32_t lLineHeight;
    // Left edge of the second line, or -1 if the text did not wrap.
    int32_t lIndent;
    // Top of the second line, equal to the line height when lines follow each other without a gap;
    // -1 if there is none.
    int32_t lLinePitch;

    bool operator==(const Measured&) const = default;
    // GoogleTest finds this by argument-dependent lookup and uses it to print a mismatch in words
    // instead of raw bytes.
    friend void PrintTo(const Measured& sMeasured, std::ostream* psOut) {
        *psOut << "line height " << sMeasured.lLineHeight << ", indent " << sMeasured.lIndent
               << ", second line at " << sMeasured.lLinePitch;
    }
};

/// The order in which a process first meets the three font sizes.
class FontSizeOrder : public ArticleFixture,
                      public testing::WithParamInterface<std::array<ZArticleFont::FontSizes, 3>> {};

// The style sheet is the process's, and keeps what was measured of its styles for every window.
TEST_P(FontSizeOrder, EverySizeMeasuredFromAStyleFollowsTheFontSize) {
    // Plain text has 12 points; a body indent is 8 characters, which are two thirds as wide.
    const auto Expected = [](ZArticleFont::FontSizes eSize) -> Measured {
        // The enumerators serve as indexes in the order small, regular, large, as they do for the
        // names below. Large gives 18 * 4 / 3 = 24 for the height and 8 * 18 * 2 / 3 = 96 for the
        // indent; small gives 12 and 48.
        const int32_t lPoints = std::array{9, 12, 18}.at(eSize);
        return {lPoints * 4 / 3, 8 * lPoints * 2 / 3, lPoints * 4 / 3};
    };
    const auto Measure = [](TestArticle& sArticle) {
        const ViewportRecord sRecord = sArticle.PaintView();
        const auto psSecond = std::ranges::find_if(
            sRecord.asTexts, [](const ViewportRecord::Text& sRun) { return sRun.sAt.Y > 0; });
        // Text that did not wrap yields -1, which fails the comparison instead of reading past the
        // last run.
        if (psSecond == sRecord.asTexts.end())
            return Measured{sArticle.GetBaseStyle(), -1, -1};
        return Measured{sArticle.GetBaseStyle(), psSecond->sAt.X, psSecond->sAt.Y};
    };
    // 150 characters, at least 6 pixels wide each, need 900 pixels and so wrap in a view of 320
    // even at the small size.
    std::string sWords;
    for (int nWord = 0; nWord < 30; ++nWord)
        sWords += "word ";
    // The first window opens at the first size.
    const char* const apszNames[] = {"Small", "Regular", "Large"};
    // This must be stored before the first window opens, since the size found there is the one at
    // which the styles are first measured.
    ZProfile(INI_USER).Set("Article", "FontSize", apszNames[GetParam()[0]]);
    const Article psShown = Show("<TXROUTDENT>" + sWords + "</TXROUTDENT>");
    // Each size is checked in the window that changes it and in one opened afterwards, because
    // both draw on the same measured styles.
    for (const ZArticleFont::FontSizes eSize : GetParam()) {
        psShown->SetFontSize(eSize);
        EXPECT_EQ(Measure(*psShown), Expected(eSize)) << "size " << eSize;
        EXPECT_EQ(Measure(*Open(sCommand)), Expected(eSize)) << "size " << eSize << ", new window";
    }
}

// Large leads twice, so that both a change to small and one to regular follow directly on measures
// taken at the largest size.
INSTANTIATE_TEST_SUITE_P(
    FirstSmallRegularOrLarge, FontSizeOrder,
    testing::Values(std::array{ZArticleFont::SMALL, ZArticleFont::REGULAR, ZArticleFont::LARGE},
                    std::array{ZArticleFont::REGULAR, ZArticleFont::LARGE, ZArticleFont::SMALL},
                    std::array{ZArticleFont::LARGE, ZArticleFont::SMALL, ZArticleFont::REGULAR},
                    std::array{ZArticleFont::LARGE, ZArticleFont::REGULAR, ZArticleFont::SMALL}));

using Printing = ArticleFixture;

TEST_F(Printing, LaysOutForThePrinterAndThenReturnsToThePlace) {
    const Article psArticle = Show(MakeSections(3, 9), "anchor=l1x3");
    const int32_t lBarRange = psArticle->sVerticalBar.lRange;
    // The printer has its own surface, with twice the resolution of the screen, and shares the
    // article's style sheet.
    TestViewport sPrinter(*psArticle->GetStyleSheet());
    sPrinter.MakePrinter(2);
    {
        // While this object lives, the article is lent to the printer: moves, rebuilding and
        // resizing leave the print layout as it is, the view paints nothing and the scroll bar
        // keeps its range. The end of the block gives the article back, so the root cell must not
        // be used after it.
        PrintLayout sLayout(*psArticle, sPrinter);
        const ArticleCell& sRoot = sLayout.LayOut();
        psArticle->Navigate(ZCmdLine("article uid=99"));
        psArticle->Rebuild();
        psArticle->Resize({100, VIEW.cy});
        psArticle->PageScroll(ArtGlobal::DOWN);

        // 27 lines at twice the screen's 16 pixels make 864.
        EXPECT_EQ(sRoot.GetContentHeight(), 27 * 2 * LINE);
        EXPECT_EQ(GetLines(psArticle->PaintView()), "");
        EXPECT_EQ(psArticle->sVerticalBar.lRange, lBarRange);
    }
    // The view was blank during printing, so it must be repainted whole once the layout is gone.
    EXPECT_GT(psArticle->GetSurface().sRecord.nFullInvalidations, 0);
    EXPECT_EQ(GetTopLine(*psArticle), "w1x3");
}

// The sheet gives its margins in pixels of the screen; a printer of twice its resolution doubles
// them, and leaves them out of a page that they would crowd, as a view of half that width does.
TEST_F(Printing, KeepsTheSheetsMarginsAsWideAsOnTheScreen) {
    TestStyleSheet::Install(sProfile, "Margin=20\nRightMargin=30\n");
    // At 100 pixels the margins leave 50, too few for the 56 of seven characters, and the text
    // wraps; at 99 they are dropped and it fits. The printer doubles every term, 112 against 100,
    // and so breaks the lines alike.
    const struct {
        uint32_t nViewWidth;
        const char* pszLines;
        int32_t lLeft;
    } asCases[] = {{100, "aaa|bbb", 20}, {99, "aaa bbb", 0}};
    for (const auto& sCase : asCases) {
        const Article psArticle = Show("aaa bbb");
        psArticle->Resize({sCase.nViewWidth, VIEW.cy});
        const ViewportRecord sScreen = psArticle->PaintView();
        TestViewport sPrinter(*psArticle->GetStyleSheet(), {2 * sCase.nViewWidth, 2 * VIEW.cy});
        sPrinter.MakePrinter(2);
        PrintLayout sLayout(*psArticle, sPrinter);
        // The unbounded clip makes sure that no run is left out of the record.
        sLayout.LayOut().DisplayClipped({}, {0, 0, INT32_MAX, INT32_MAX});

        EXPECT_EQ(GetLines(sScreen), sCase.pszLines);
        EXPECT_EQ(sScreen.asTexts.at(0).sAt.X, sCase.lLeft);
        EXPECT_EQ(GetLines(sPrinter.sRecord), sCase.pszLines);
        EXPECT_EQ(sPrinter.sRecord.asTexts.at(0).sAt.X, 2 * sCase.lLeft);
    }
}

using Dumps = ArticleFixture;

TEST_F(Dumps, WriteTheSourceTheFactsAndTheMemoryInUse) {
    // The trailing control characters show that the source is dumped byte for byte, and they add
    // no line to the 27 in the memory report.
    const std::string sMarkup = MakeSections(3, 9) + "\r\n\t";
    const std::string sSize = std::to_string(sMarkup.size());
    sCommand = sDatabase.AddArticle(UID, sMarkup, "Tides");
    sDatabase.AddArticle(8, "after");
    const Article psArticle = Open(sCommand);

    psArticle->DumpSource(sProfile.GetPath("source").c_str());
    EXPECT_EQ(sProfile.Read("source"), sMarkup);

    psArticle->DumpInfo(sProfile.GetPath("info").c_str(), false);
    EXPECT_EQ(sProfile.Read("info"), "Constructing Command: " + sCommand +
                                         "\nArticle Title: Tides\nArticle Id: 7\n"
                                         "Bytes read from article (uncompressed): " +
                                         sSize + "\n");

    const std::filesystem::path sFormerFolder = std::filesystem::current_path();
    // The report goes to the current folder under a fixed name, so the test steps into the profile
    // folder for the call and back again.
    std::filesystem::current_path(sProfile.GetPath());
    psArticle->WriteMemoryReport();
    std::filesystem::current_path(sFormerFolder);
    const std::string sReport = sProfile.Read("AvMemoryReport.txt");
    // Only the part up to the allocation total is compared, since the figures after it vary with
    // the process. The count of line ends below covers the shape of the rest.
    EXPECT_TRUE(sReport.starts_with("Source size in bytes: " + sSize + "\nBytes used: " + sSize +
                                    "\nLines in article: 27\n\n\n\nTotal Bytes Allocated: "))
        << sReport;
    EXPECT_EQ(std::ranges::count(sReport, '\n'), 14);
}

} // namespace
