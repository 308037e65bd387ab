// Memory that runs out inside the library, at points spread over a reader's visit: every operation
// and every message ends as its own failures end, no exception reaches the host, and once memory is
// back the next article opens and draws as if nothing had happened. Here only the engine's own
// allocator fails; the standard allocations fail in the portable test of a visit.

#include "ArticleBase/Foundation/ArtAllocator.h"
#include "HostLibs/Strings/StringTable.h"
#include "Windows/support/Articles.h"
#include "Windows/support/TestHost.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr int FIND_TEXT_ID = 201;

const std::string VISITED =
    MakeLink("go", "link") + "<BR><B>bold</B> words<BR>" + MakeSections(4, 30);

struct Step {
    const char* pszName;
    void (*psRun)(TestHost& sHost);
};

HWND GetFindDialog() {
    return FindWindowA("#32770", getString(StringId::FIND_CAPTION).c_str());
}

/// A reader's visit, through the host's operations and the message queue.
const Step VISIT[] = {
    {"open by command",
     [](TestHost& sHost) {
         sHost->AcceptArticleCommand(sHost.sDatabase.AddArticle(1, VISITED, "Visited").c_str());
     }},
    {"paint",
     [](TestHost& sHost) {
         InvalidateRect(sHost->GetArticleWindowHandle(), nullptr, TRUE);
         sHost.Settle();
     }},
    {"size", [](TestHost& sHost) { sHost.Resize(TestHost::WIDTH - 40, TestHost::HEIGHT - 30); }},
    {"click", [](TestHost& sHost) { sHost.Click(sHost.At(2, 1)); }},
    {"select", [](TestHost& sHost) { sHost.Drag(sHost.At(0, 1), sHost.At(4, 1)); }},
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
    {"open by caption", [](TestHost& sHost) { sHost->AcceptCaption({"a <I>caption</I>"}); }},
};

/// Runs the visit, and each call of one step with memory that runs out from its nth request on.
/// The rest of the visit has memory again. Answers the requests that each step made.
std::vector<size_t> Visit(TestHost& sHost, size_t nFailingStep = SIZE_MAX, size_t nNth = 0) {
    std::vector<size_t> anRequests;
    for (size_t nStep = 0; nStep < std::size(VISIT); ++nStep) {
        const size_t nBefore = GetArtAllocator().GetRequestCount();
        if (nStep == nFailingStep)
            GetArtAllocator().FailFrom(nNth);
        VISIT[nStep].psRun(sHost);
        GetArtAllocator().FailFrom(0);
        anRequests.push_back(GetArtAllocator().GetRequestCount() - nBefore);
        sHost.Settle();
    }
    if (const HWND hFind = GetFindDialog())
        DestroyWindow(hFind);
    sHost->SetFontSize(ZArticleFont::REGULAR);
    sHost.Resize(TestHost::WIDTH, TestHost::HEIGHT);
    return anRequests;
}

/// With memory back, a new article opens, is titled and drawn.
void ExpectAWorkingWindow(TestHost& sHost) {
    sHost.Open(MakeLink("go", "fresh") + "<BR>" + MakeLines(50), 2, "Fresh");
    EXPECT_STREQ(sHost->GetTitle(), "Fresh");
    EXPECT_TRUE(sHost.GetPixels().Find(TestHost::LINK).Contains(sHost.At(2, 0)));
}

} // namespace

TEST(LowMemory, EveryCallOfAVisitFailsSoundlyAndTheNextArticleOpens) {
    TestHost sHost;
    // A first visit without failures fills the caches, and counts the requests of each step.
    const std::vector<size_t> anRequests = Visit(sHost);
    ExpectAWorkingWindow(sHost);
    const size_t nInUse = GetArtAllocator().GetBytesInUse();

    for (size_t nStep = 0; nStep < std::size(VISIT); ++nStep) {
        // Every one of the first requests, then a spread over the rest.
        for (size_t nNth = 1; nNth <= anRequests[nStep]; nNth += nNth < 8 ? 1 : nNth / 2) {
            SCOPED_TRACE(std::string(VISIT[nStep].pszName) + ", failing from request " +
                         std::to_string(nNth));
            Visit(sHost, nStep, nNth);
            ExpectAWorkingWindow(sHost);
            EXPECT_EQ(GetArtAllocator().GetBytesInUse(), nInUse);
        }
    }
}
