// Memory that runs out inside the library, at points spread over a reader's visit: every operation
// and every message ends as its own failures end, no exception reaches the host, and once memory is
// back the next article opens and draws as if nothing had happened. It runs out once in the
// engine's own allocator and once in the library's standard allocations.

#include "ArticleBase/Foundation/ArtAllocator.h"
#include "ArticleBase/Style/FontArray.h"
#include "ArticleBase/Style/StyleSheet.h"
#include "HostLibs/Strings/StringTable.h"
#include "Windows/support/Articles.h"
#include "Windows/support/TestHost.h"
#include "support/AssertionCounter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int FIND_TEXT_ID = 201;

const std::string VISITED =
    MakeLink("go", "link") + "<BR><B>bold</B> words<BR>" + MakeSections(4, 30);
const std::string DATABASE = TestDatabase::NAME;

struct Step {
    const char* pszName;
    void (*psRun)(TestHost& sHost);
};

HWND GetFindDialog() {
    return FindWindowA("#32770", getString(StringId::FIND_CAPTION).c_str());
}

BOOL CALLBACK NoteLibraryDialog(HWND hWindow, LPARAM nDialogs) {
    char acClass[8] = {};
    GetClassNameA(hWindow, acClass, sizeof acClass);
    const auto hModule = reinterpret_cast<HMODULE>(GetWindowLongPtrA(hWindow, GWLP_HINSTANCE));
    if (std::string_view(acClass) == "#32770" && hModule == GetModuleHandleA("ArticleEngine.dll"))
        reinterpret_cast<std::vector<HWND>*>(nDialogs)->push_back(hWindow);
    return TRUE;
}

/// The library's dialogs, shown or hidden, whatever their caption.
std::vector<HWND> GetLibraryDialogs() {
    std::vector<HWND> ahDialogs;
    EnumThreadWindows(GetCurrentThreadId(), NoteLibraryDialog,
                      reinterpret_cast<LPARAM>(&ahDialogs));
    return ahDialogs;
}

/// The host's delete, and a new window in its place. Without memory there may be none.
void ReplaceWindow(TestHost& sHost) {
    sHost.psWindow.reset();
    sHost.psWindow.reset(ZArticleChildWindow::Make(sHost));
    if (sHost.psWindow)
        sHost->SetDatabase(DATABASE);
}

/// A reader's visit, through the host's operations and the message queue.
const Step VISIT[] = {
    {"open by command",
     [](TestHost& sHost) {
         // The database is the host's, and made before memory runs out.
         static const std::string sCommand = sHost.sDatabase.AddArticle(1, VISITED, "Visited");
         sHost->AcceptArticleCommand(sCommand.c_str());
     }},
    {"paint",
     [](TestHost& sHost) {
         InvalidateRect(sHost->GetArticleWindowHandle(), nullptr, TRUE);
         sHost.Settle();
     }},
    {"size", [](TestHost& sHost) { sHost.Resize(TestHost::WIDTH - 40, TestHost::HEIGHT - 30); }},
    {"click", [](TestHost& sHost) { sHost.Click(sHost.At(2, 1)); }},
    {"select", [](TestHost& sHost) { sHost.Drag(sHost.At(0, 1), sHost.At(4, 1)); }},
    {"highlight", [](TestHost& sHost) { sHost->NotifyUserHilite(true); }},
    {"copy", [](TestHost& sHost) { sHost->CmCopy(); }},
    {"copy by message",
     [](TestHost& sHost) { sHost->Send(AWM_ARTICLE_COMMAND, ArticleCommand::COPY_SELECTION); }},
    {"find dialog", [](TestHost& sHost) { sHost->ShowFindWord(); }},
    {"find",
     [](TestHost& sHost) {
         if (const HWND hFind = GetFindDialog()) {
             SetDlgItemTextA(hFind, FIND_TEXT_ID, "text");
             sHost->FindNextWord();
         }
     }},
    {"title", [](TestHost& sHost) { static_cast<void>(sHost->GetTitle()); }},
    {"font size", [](TestHost& sHost) { sHost->SetFontSize(ZArticleFont::LARGE); }},
    {"page scroll", [](TestHost& sHost) { sHost->PageScroll(ArtGlobal::DOWN); }},
    {"bookmark", [](TestHost& sHost) { static_cast<void>(sHost->GetBookmark()); }},
    {"questions",
     [](TestHost& sHost) {
         static_cast<void>(sHost->HasOutline());
         static_cast<void>(sHost->HasRelatedItems());
         static_cast<void>(sHost->IsLoaded());
         static_cast<void>(sHost->IsAtTop());
         static_cast<void>(sHost->IsBottomVisible());
         static_cast<void>(sHost->GetUId());
         static_cast<void>(sHost->GetMediaLocation());
         static_cast<void>(sHost->GetStyleSheet());
     }},
    {"scroll to", [](TestHost& sHost) { sHost->ScrollTo(200); }},
    {"pixel scroll", [](TestHost& sHost) { sHost->PixelScroll(ArtGlobal::UP, 30); }},
    {"highlight colour",
     [](TestHost& sHost) { sHost->SetUserHiliteColor(UserHiliteColors::COLOR_2); }},
    {"next highlight", [](TestHost& sHost) { sHost->ShowNextUserHilite(); }},
    {"table of contents", [](TestHost& sHost) { sHost->ShowTableOfContents(false); }},
    {"rebuild by message", [](TestHost& sHost) { sHost->Send(AWM_REBUILD); }},
    {"open by id", [](TestHost& sHost) { sHost->AcceptArticleUId(1); }},
    {"open by caption", [](TestHost& sHost) { sHost->AcceptCaption({"a <I>caption</I>"}); }},
    {"font size back", [](TestHost& sHost) { sHost->SetFontSize(ZArticleFont::REGULAR); }},
    {"delete", ReplaceWindow},
};

/// The size that the reader's profile holds.
ZArticleFont::FontSizes GetStoredFontSize(const TestHost& sHost) {
    const std::string sProfile = sHost.sProfile.Read("ArticleUser.ini");
    if (sProfile.find("FontSize=Large") != std::string::npos)
        return ZArticleFont::LARGE;
    if (sProfile.find("FontSize=Small") != std::string::npos)
        return ZArticleFont::SMALL;
    return ZArticleFont::REGULAR;
}

/// What runs out of memory: the requests it has served, and from which one on it fails.
struct Allocator {
    const char* pszName;
    size_t (*psGetRequestCount)();
    void (*psFailFrom)(size_t nNth);
};

void PrintTo(const Allocator& sAllocator, std::ostream* psOut) {
    *psOut << sAllocator.pszName;
}

const Allocator ALLOCATORS[] = {
    {"TheEnginesAllocator", [] { return GetArtAllocator().GetRequestCount(); },
     [](size_t nNth) { GetArtAllocator().FailFrom(nNth); }},
    {"TheStandardAllocator", [] { return GetArtAllocator().GetStandardRequests().GetCount(); },
     [](size_t nNth) { GetArtAllocator().GetStandardRequests().FailFrom(nNth); }},
};

/// Runs the visit, and each call of one step with memory that runs out from its nth request on.
/// The rest of the visit has memory again. Answers the requests that each step made.
std::vector<size_t> Visit(TestHost& sHost, const Allocator& sAllocator,
                          size_t nFailingStep = SIZE_MAX, size_t nNth = 0) {
    std::vector<size_t> anRequests;
    for (size_t nStep = 0; nStep < std::size(VISIT); ++nStep) {
        const size_t nBefore = sAllocator.psGetRequestCount();
        if (nStep == nFailingStep)
            sAllocator.psFailFrom(nNth);
        VISIT[nStep].psRun(sHost);
        sAllocator.psFailFrom(0);
        anRequests.push_back(sAllocator.psGetRequestCount() - nBefore);
        if (sHost.psWindow && sHost->GetArticleWindowHandle()) {
            EXPECT_EQ(sHost->GetFontSize(), GetStoredFontSize(sHost))
                << "the article and its setting after " << VISIT[nStep].pszName;
        }
        if (!sHost.psWindow)
            ReplaceWindow(sHost);
        sHost.Settle();
    }
    // A dialog that is left is one that the reader can close.
    for (const HWND hDialog : GetLibraryDialogs())
        SendMessageA(hDialog, WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(GetLibraryDialogs().empty());
    // Whatever size a failure left stored, the next article opens at the regular size. The window
    // is empty now, so the host's profile is emptied instead.
    sHost.sProfile.Write("ArticleUser.ini", "");
    sHost.Resize(TestHost::WIDTH, TestHost::HEIGHT);
    return anRequests;
}

/// The fonts that the article's style sheet has made, which it keeps for as long as it lives: the
/// one cache that a failure may make grow.
size_t CountFonts(TestHost& sHost) {
    const StyleSheet* psSheet = sHost.psWindow ? sHost->GetStyleSheet() : nullptr;
    const FontArray* psFonts = psSheet ? psSheet->GetFontArray() : nullptr;
    return psFonts ? psFonts->GetEntries().size() : 0;
}

/// With memory back, a new article opens, is titled and drawn.
void ExpectAWorkingWindow(TestHost& sHost) {
    sHost.Open(MakeLink("go", "fresh") + "<BR>" + MakeLines(50), 2, "Fresh");
    EXPECT_STREQ(sHost->GetTitle(), "Fresh");
    EXPECT_TRUE(sHost.GetPixels().Find(TestHost::LINK).Contains(sHost.At(2, 0)));
}

} // namespace

class LowMemory : public testing::TestWithParam<Allocator> {};

TEST_P(LowMemory, EveryCallOfAVisitFailsSoundlyAndTheNextArticleOpens) {
    const Allocator& sAllocator = GetParam();
    TestHost sHost;
    sHost->SetDatabase(DATABASE);
    // A first visit without failures fills the caches, and counts the requests of each step.
    const std::vector<size_t> anRequests = Visit(sHost, sAllocator);
    ExpectAWorkingWindow(sHost);
    size_t nInUse = GetArtAllocator().GetBytesInUse();
    size_t nFonts = CountFonts(sHost);

    for (size_t nStep = 0; nStep < std::size(VISIT); ++nStep) {
        // Every one of the first requests, then a spread over the rest.
        for (size_t nNth = 1; nNth <= anRequests[nStep]; nNth += nNth < 8 ? 1 : nNth / 2) {
            SCOPED_TRACE(std::string(VISIT[nStep].pszName) + ", failing from request " +
                         std::to_string(nNth));
            const AssertionCounter sAssertions;
            Visit(sHost, sAllocator, nStep, nNth);
            ExpectAWorkingWindow(sHost);
            // A failure can leave an article at a size at which the clean visit never showed it,
            // and the rest of the visit then makes the fonts of that size. Only then may more
            // memory stay in use; the same failure again finds them there, and then nothing may.
            // Anything else that stays is a leak, however little or seldom.
            if (CountFonts(sHost) > nFonts) {
                nFonts = CountFonts(sHost);
                nInUse = GetArtAllocator().GetBytesInUse();
                Visit(sHost, sAllocator, nStep, nNth);
                ExpectAWorkingWindow(sHost);
                EXPECT_EQ(CountFonts(sHost), nFonts);
            }
            EXPECT_EQ(sAssertions.GetCount(), 0);
            EXPECT_EQ(GetArtAllocator().GetBytesInUse(), nInUse);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(InEitherAllocator, LowMemory, testing::ValuesIn(ALLOCATORS),
                         [](const testing::TestParamInfo<Allocator>& sInfo) {
                             return std::string(sInfo.param.pszName);
                         });
