// The exported operations that look something up answer as when they find nothing, whenever memory
// runs out, and never throw.

#include "ArticleBase/Style/StyleSheet.h"
#include "HostLibs/Bitmaps/Zdib.h"
#include "HostLibs/Files/ZCmdLine.h"
#include "HostLibs/Links/ZLink.h"
#include "HostLibs/Media/ZMediaLocation.h"
#include "HostLibs/Strings/StringTable.h"
#include "support/BmpWriter.h"
#include "support/FailingMemory.h"
#include "support/TestDatabase.h"
#include "support/TestProfile.h"
#include "support/TestStyleSheet.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

/// Whether the call came back without an exception, with memory failing from each allocation on.
/// It must, and answer either what it answers with memory or its failure value.
/// Prepare makes what the call needs, with memory.
template <class Result>
void ExpectFailureValue(
    const char* pszName, const std::function<Result()>& Call, const Result& sFailed,
    const std::function<void()>& Prepare = [] {}) {
    Prepare();
    const Result sWhole = Call();
    ASSERT_NE(sWhole, sFailed) << pszName;
    for (size_t nNth = 1;; ++nNth) {
        Prepare();
        std::optional<Result> sAnswer;
        try {
            const MemoryFailure sFailure(nNth);
            sAnswer = Call();
        } catch (...) {
            FAIL() << pszName << " threw, failing from " << nNth;
        }
        ASSERT_TRUE(*sAnswer == sWhole || *sAnswer == sFailed)
            << pszName << " failing from " << nNth;
        if (*sAnswer == sWhole)
            return;
    }
}

TEST(ExportsLowMemory, LookUpsAnswerTheirFailureValue) {
    const TestProfile sProfile;
    TestDatabase sDatabase;
    sDatabase.AddArticle(7, "text");
    sDatabase.AddLink(7, "moon thumb=x", "a link with a name long enough to need memory", "cmd");
    sDatabase.AddBitmap("wedge", MakeBmp(11, 3, 0x123456));
    const std::string sSheetPath = TestStyleSheet::Install(sProfile);

    ExpectFailureValue<std::string>(
        "getString", [] { return getString(StringId::REMOVE_HILITES_QUESTION); }, "");
    ExpectFailureValue<std::string>(
        "getStringForKey",
        [] { return getStringForKey(StringGroup::ARTICLE, "STID_PRINT_DLG_INITIALIZING"); }, "");
    ExpectFailureValue<size_t>(
        "GetAllLinks",
        [] {
            ZLinkCollection sLinks;
            return GetAllLinks(7, sLinks) ? sLinks.size() : 0;
        },
        0);
    ExpectFailureValue<bool>(
        "locateMedia", [] { return locateMedia(ZCmdLine("article uid=7")) != nullptr; }, false);
    ExpectFailureValue<bool>(
        "getBitmap", [] { return getBitmap("wedge") != nullptr; }, false);
    std::optional<StyleSheet> sNewSheet;
    ExpectFailureValue<bool>(
        "StyleSheet::Initialize", [&] { return sNewSheet->Initialize(sSheetPath.c_str()); }, false,
        [&] { sNewSheet.emplace(); });

    StyleSheet sSheet;
    ASSERT_TRUE(sSheet.Initialize(sSheetPath.c_str()));
    ExpectFailureValue<ZColor>("StyleSheet::GetOptionColor",
                               [&] { return sSheet.GetOptionColor("Crimson", {}); }, {});
}

} // namespace
