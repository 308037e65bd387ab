/*
 * Defines the fuzz targets and the table that finds them by name. Each target resets the shared
 * host, puts its input where the engine will read it, such as an article, a settings file or a
 * command, and then exercises the code that consumes it. Several end in Show, which opens an
 * article and paints, searches and highlights it. The bitmap and command line targets also assert
 * that two ways to the same result agree.
 */
#include "fuzz/FuzzTargets.h"

#include "ArticleBase/Document/Hilites/UserHiliteDepot.h"
#include "ArticleBase/Document/TableOfContents.h"
#include "ArticleBase/Links/ZGroupLink.h"
#include "ArticleBase/Markup/HTMLToANSIConverter.h"
#include "ArticleBase/Markup/HTMLToASCIIConverter.h"
#include "HostLibs/Bitmaps/Zdib.h"
#include "HostLibs/Settings/IniFileStateContainer.h"
#include "Platform/Assert.h"
#include "fuzz/FuzzHost.h"
#include "fuzz/ReaderActions.h"
#include "support/LaidOutMarkup.h"
#include "support/TestArticle.h"

#include <algorithm>

namespace {

// The article for targets that fuzz something other than markup. It contains the word that Show
// searches for.
constexpr std::string_view SOME_OF_EVERYTHING =
    "<H1>One</H1><A NAME=a>two &alpha; <FONT SIZE=+2 COLOR=Ink>three</FONT> <TXRSCAP>four</TXRSCAP>"
    "<UL><LI>five</UL><TXROUTDENT>six<P><BASEFONT "
    "SIZE=7><TABLE><TR><TH>seven<TD><OL><LI>eight</TABLE>";

// Paints once before the idle loading and draws the whole article after it, so both stages are
// exercised.
void Show(const std::string& sCommand, uint32_t nWidth = 320) {
    TestArticle sArticle{ZCmdLine(sCommand)};
    sArticle.Attach({nWidth, 200});
    sArticle.PaintView();
    sArticle.IdleUntilLoaded();
    sArticle.DrawWholeArticle();
    sArticle.FindNext("two");
    sArticle.AddUserHilite(true);
}

void ListContents(const std::string& sCommand) {
    ZCmdLine sLine(sCommand);
    // Only the building and the release of the list matter here; its contents are not looked at.
    ReleaseTableOfContentsList(GetTableOfContentsList(sLine));
}

void FuzzMarkup(std::string_view sInput) {
    FuzzHost::Reset().SetArticle(sInput);
    // The length of the input picks the width: 8 bytes lay the article out 30 wide, 9 bytes 320
    // wide. Cutting a seed byte by byte therefore meets both.
    Show("article uid=1 queryinfo=[query=a]", sInput.size() % 4 == 0 ? 30 : 320);
    ListContents("article uid=1");
    HTMLToANSIConverter().Convert(std::string(sInput));
    HTMLToASCIIConverter().Convert(std::string(sInput));
}

// The sheets of articles stay for the life of the process, so this one goes into a bare cell.
void FuzzStyleSheet(std::string_view sInput) {
    // Declared before the page, whose viewport keeps a pointer to it, so that it is destroyed
    // after the page.
    StyleSheet sSheet;
    if (!sSheet.Initialize(FuzzHost::Reset().sProfile.Write("fuzzed.sty", sInput).c_str()))
        return;
    // The length also chooses the base group, from 0 to 3: 10 bytes give 2.
    sSheet.SetBaseGroupIndex(static_cast<uint32_t>(sInput.size() % 4));
    LaidOutMarkup sPage;
    sPage.sViewport.SetStyleSheet(&sSheet);
    sPage.LayOut(SOME_OF_EVERYTHING, 200);
    sPage.Paint();
}

void FuzzHighlights(std::string_view sInput) {
    FuzzHost& sHost = FuzzHost::Reset();
    sHost.SetArticle(SOME_OF_EVERYTHING);
    // The bytes must be in the file before the depot gets a container for it. Reset clears the
    // same file, so the next run does not inherit them.
    sHost.sProfile.Write("hilites.ini", sInput);
    ZProf::Refresh();
    GetUserHiliteDepot().Attach(
        std::make_unique<IniFileStateContainer>(sHost.sProfile.GetPath("hilites.ini")));
    Show("article uid=1");
    GetUserHiliteDepot().SetCurrentArticleId(1);
    GetUserHiliteDepot().RemoveCurrentArticle();
}

void FuzzBitmap(std::string_view sInput) {
    const std::string sPath = FuzzHost::Reset().sProfile.Write("fuzzed.bmp", sInput);
    const Zdib sFromFile(sPath);
    const Zdib sFromMemory(
        std::span(reinterpret_cast<const unsigned char*>(sInput.data()), sInput.size()));
    // The same bytes are loaded from a file and from memory. Both must agree on whether they are a
    // picture, and on the pixels at the ends of the first row and the first column. These are
    // compared even when both loads failed, which exercises pixel() on a bitmap that is not valid.
    const _POINT sLast{sFromFile.width() - 1, sFromFile.height() - 1};
    ART_ASSERT(sFromFile.isOk() == sFromMemory.isOk());
    ART_ASSERT(sFromFile.pixel(sLast.X, 0) == sFromMemory.pixel(sLast.X, 0));
    ART_ASSERT(sFromFile.pixel(0, sLast.Y) == sFromMemory.pixel(0, sLast.Y));
}

// Form feeds part the files.
void FuzzDatabase(std::string_view sInput) {
    FuzzHost& sHost = FuzzHost::Reset();
    sHost.SetArticle(SOME_OF_EVERYTHING);
    const TempDir& sFolder = sHost.sDatabase.GetFolder();
    std::vector<std::pair<const char*, std::string>> asOriginals;
    for (const char* pszFile : {"media.txt", "links.txt", "titles.NMS"}) {
        asOriginals.emplace_back(pszFile, sFolder.Read(pszFile));
        // Without a form feed the part is all that remains, and the min below keeps the removal
        // within it. The input "A\fB" makes media.txt "A", links.txt "B" and titles.NMS empty.
        const std::string_view sPart = sInput.substr(0, sInput.find('\f'));
        sFolder.Write(pszFile, sPart);
        sInput.remove_prefix(std::min(sPart.size() + 1, sInput.size()));
    }
    Show("article uid=1");
    ListContents("article seqnum=1");
    HTMLToASCIIConverter().GetAndConvert("article uid=1");
    // Reset does not restore these files, so without this the later inputs would run on the tables
    // of this one.
    for (const auto& [pszFile, sText] : asOriginals)
        sFolder.Write(pszFile, sText);
}

void FuzzCommandLine(std::string_view sInput) {
    const std::string sText(sInput);
    ZCmdLine sLine(sText);
    // Whatever the text holds, brackets and quotes included, it must come back unchanged as a
    // value, and be gone once removed.
    sLine.SetValue("anchor", sText);
    ART_ASSERT(sLine.GetValue("anchor") == sText);
    sLine.Remove("anchor");
    ART_ASSERT(!sLine.Find("anchor"));

    auto psMember = ArtNew<ZLink>();
    psMember->SetCommand(sText);
    psMember->SetName(sText);
    ZGroupLink sGroup(sText, sText);
    sGroup.AddLink(std::move(psMember));
    sGroup.DoneAddingLinks();
    // A group written out as a command and parsed again must give back its member's command and
    // name, whatever characters they hold.
    const ZGroupLink sReadBack(sGroup.GetCommandString());
    ART_ASSERT(sReadBack.GetLink(0)->GetCommandString() == sText);
    ART_ASSERT(sReadBack.GetLink(0)->GetName() == sText);
    // Here the raw input is itself parsed as a group; there is no result to compare.
    const ZGroupLink sAnyGroup(sText);

    // Opening the file that a command names is the engine's job, but not the fuzzer's.
    FuzzHost::Reset().SetArticle(SOME_OF_EVERYTHING);
    if (!ZCmdLine(sText).Find("file"))
        Show(sText);
}

// The names are also the seed folders that the test opens and the values that FUZZ_TARGET accepts,
// so renaming a target means changing those too.
constexpr FuzzTarget TARGETS[] = {
    {"markup", FuzzMarkup},         {"actions", FuzzReaderActions}, {"stylesheet", FuzzStyleSheet},
    {"highlights", FuzzHighlights}, {"bitmap", FuzzBitmap},         {"database", FuzzDatabase},
    {"cmdline", FuzzCommandLine},
};

} // namespace

std::span<const FuzzTarget> GetFuzzTargets() {
    return TARGETS;
}

// The name must match exactly. The result points into the constant table, so it stays valid for
// the life of the process.
const FuzzTarget* FindFuzzTarget(std::string_view sName) {
    const FuzzTarget* psTarget = std::ranges::find(TARGETS, sName, &FuzzTarget::sName);
    return psTarget != std::end(TARGETS) ? psTarget : nullptr;
}
