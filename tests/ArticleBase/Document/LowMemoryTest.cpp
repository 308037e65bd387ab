// Memory that runs out at every point of a reader's visit: each call from the host fails as its own
// failures do, the engine leaks nothing and stays sound, the profiles hold what some whole call
// left in them, a highlight that the reader was shown is stored, and the next visit is as if
// nothing had happened. Every standard allocation of this program can be made to fail, and with
// the sanitizer so does every block of the engine's allocator, which then takes its memory from
// the heap.

#include "ArticleBase/Document/ArticleFontSize.h"
#include "ArticleBase/Document/Hilites/UserHiliteDepot.h"
#include "ArticleBase/Foundation/ArtAllocator.h"
#include "ArticleFixture.h"
#include "HostLibs/Files/ZCmdLine.h"
#include "HostLibs/Settings/ZProf.h"
#include "Platform/Guarded.h"
#include "Platform/Sanitizer.h"
#include "support/FailingMemory.h"
#include "support/OpenFiles.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <utility>

#if ART_ADDRESS_SANITIZER
#include <sanitizer/lsan_interface.h>
#endif
#include <sys/wait.h>
#include <unistd.h>

namespace {

/// The visits write the profiles thousands of times, and each write waits for the disk. Where the
/// machine has a folder in memory, and no other is asked for, the files go there.
[[maybe_unused]] const bool bFilesInMemory = [] {
    return !std::getenv("TMPDIR") && std::filesystem::is_directory("/dev/shm") &&
           setenv("TMPDIR", "/dev/shm", 0) == 0;
}();

class LowMemory : public ArticleFixture {
protected:
    /// What the reader got from a visit.
    struct Visit {
        std::string sView;
        std::optional<FindOutcome> eFound;
        std::optional<std::string> sCopy;
        std::string sAtAnchor;
        /// The highlights that the view showed after one was made.
        std::string sShownMarked;
        /// The calls after which the article, the stored setting and the view did not agree on
        /// the font size, with what each said.
        std::string sSizesApart;

        bool operator==(const Visit&) const = default;
        friend void PrintTo(const Visit& sVisit, std::ostream* psOut) {
            *psOut << sVisit.sView << " / " << (sVisit.eFound ? int(*sVisit.eFound) : -1) << " / "
                   << sVisit.sCopy.value_or("no copy") << " / " << sVisit.sAtAnchor << " / "
                   << sVisit.sShownMarked << " / " << sVisit.sSizesApart;
        }
    };

    /// What a visit left behind it.
    struct Traces {
        std::string sSettings;
        std::string sMarked;

        bool operator==(const Traces&) const = default;
    };

    LowMemory() {
        std::string sMarkup = MakeSections(3, 6);
        sMarkup.insert(sMarkup.find("w1x3") + 4, " ebb");
        sMarkup.insert(sMarkup.find("w0x4"), "<IMG SRC=none WIDTH=20 HEIGHT=40 ALIGN=LEFT>");
        sMarkup += "<UL><LI>one<LI>two</UL>"
                   "<TABLE><TR><TD ROWSPAN=2>cell<TD>ebb<TR><TD>tide</TABLE>";
        sCommand = sDatabase.AddArticle(UID, sMarkup);
        StartAfresh();
    }

    /// Profiles without an [Article] section, and no highlights.
    void StartAfresh() const {
        ZProf().RemoveSection("Article");
        sProfile.Write(USER_PROFILE, "");
        ZProf::Refresh();
        GetUserHiliteDepot().ClearFile(sProfile.GetPath(HILITES));
    }

    /// The sizes that the article, the user's profile and the view's scale give, unless they agree.
    [[nodiscard]] std::string GetSizesApart(TestArticle& sArticle) const {
        const MemoryRespite sRespite;
        const std::string sProfileText = sProfile.Read(USER_PROFILE);
        const size_t nKey = sProfileText.find("FontSize=");
        const std::string sStored =
            nKey == std::string::npos
                ? "Regular"
                : sProfileText.substr(nKey + 9,
                                      sProfileText.find_first_of("\r\n", nKey) - nKey - 9);
        const char* const apszNames[] = {"Small", "Regular", "Large"};
        const ZArticleFont::FontSizes eSize = sArticle.GetFontSize();
        const float fScale = sArticle.GetSurface().GetScale();
        if (sStored == apszNames[eSize] && fScale == ArticleFontSize(eSize).GetFontMultiplier())
            return "";
        return std::string("article ") + apszNames[eSize] + ", setting " + sStored + ", scale " +
               std::to_string(fScale) + "; ";
    }

    /// Opens, paints, loads, highlights, finds and copies, changes the font size and the width,
    /// goes to an anchor, changes the size back and closes, each step a call of its own through
    /// the entries' guard. The places of the words to highlight are those that a first visit found.
    Visit MakeVisit() {
        Visit sVisit;
        Article psArticle = Platform::Guarded(Article(), [&] { return Attach(sCommand); });
        if (!psArticle)
            return sVisit;
        TestArticle& sArticle = *psArticle;
        const auto Call = [&](const auto& Step) {
            sArticle.RunGuarded(Step);
            sVisit.sSizesApart += GetSizesApart(sArticle);
            if (psTrail)
                psTrail->insert(ReadSettings());
        };

        Call([&] { sVisit.sView = GetLines(sArticle.PaintView()); });
        // The idle steps load nothing while memory lacks, and the host goes on calling them.
        for (int nStep = 0; nStep < 100 && sArticle.IsLoading(); ++nStep)
            Call([&] { sArticle.Idle(); });
        if (!sHilitePoints) {
            sHilitePoints.emplace(PointAt(sArticle, "w0x1"), PointAt(sArticle, "w0x2"));
            sArticle.EndSelection();
        }
        Call([&] { sArticle.ExtendSelection(sHilitePoints->first); });
        Call([&] { sArticle.ExtendSelection(sHilitePoints->second); });
        Call([&] { sArticle.AddUserHilite(true); });
        Call([&] { sVisit.sShownMarked = GetMarked(sArticle.PaintView()); });
        Call([&] { sVisit.eFound = sArticle.FindNext("ebb"); });
        Call([&] {
            if (sArticle.CopySelection(false))
                sVisit.sCopy = sArticle.GetSurface().sClipboard;
        });
        Call([&] { sArticle.SetFontSize(ZArticleFont::LARGE); });
        Call([&] { sArticle.Resize({VIEW.cx * 3 / 2, VIEW.cy}); });
        Call([&] { sArticle.Navigate(ZCmdLine(sCommand + " anchor=l2x3")); });
        Call([&] { sVisit.sAtAnchor = GetTopLine(sArticle); });
        Call([&] { sArticle.SetFontSize(ZArticleFont::REGULAR); });
        psArticle.reset();
        if (psTrail)
            psTrail->insert(ReadSettings());
        return sVisit;
    }

    /// Both profiles.
    [[nodiscard]] std::string ReadSettings() const {
        return sProfile.Read("ArticleEngine.ini") + "\n--\n" + sProfile.Read(USER_PROFILE);
    }

    [[nodiscard]] Traces GetTraces() const {
        Traces sTraces{ReadSettings(), {}};
        // Read back as a new process would, from the file.
        GetUserHiliteDepot().OpenFile(sProfile.GetPath("elsewhere.ini"));
        const Article psArticle = Open(sCommand);
        psArticle->IdleUntilLoaded();
        sTraces.sMarked = GetMarked(psArticle->DrawWholeArticle());
        GetUserHiliteDepot().OpenFile(sProfile.GetPath(HILITES));
        return sTraces;
    }

    /// The highlighted text, each colour announced once.
    static std::string GetMarked(const ViewportRecord& sRecord) {
        std::string sMarked;
        uint32_t nColor = 0;
        for (const ViewportRecord::Text& sRun : sRecord.asTexts) {
            if (sRun.nUserHilite != 0 && std::exchange(nColor, sRun.nUserHilite) != nColor)
                sMarked += "[" + std::to_string(nColor) + "]";
            if (sRun.nUserHilite != 0)
                sMarked += sRun.sText;
        }
        return sMarked;
    }

    /// The points at which the visits fail: every one, or if they grow many, all of the first
    /// ones and a spread of the rest.
    static std::vector<size_t> ChoosePoints(size_t nCount, size_t nEach, size_t nSpread) {
        std::vector<size_t> anPoints;
        const size_t nStep = nCount / nSpread + 1;
        for (size_t nNth = 1; nNth <= nCount; nNth += nNth < nEach ? 1 : nStep)
            anPoints.push_back(nNth);
        return anPoints;
    }

    /// What a process of its own got from a visit that failed from an allocation on, if one is
    /// given, and from a clean visit after it.
    struct FreshVisits {
        Visit sFailed;
        Traces sLeft;
        Visit sClean;
        Traces sAfter;
        /// That of the last visit.
        std::pair<_POINT, _POINT> sPoints;
        size_t nAllocations = 0;
        /// What went wrong otherwise: a debug assertion, a leak, a crash.
        std::string sFault;
    };

    static FreshVisits Faulty(std::string sFault) {
        FreshVisits sVisits;
        sVisits.sFault = std::move(sFault);
        return sVisits;
    }

    FreshVisits VisitInFreshProcess(size_t nFailingFrom) {
        int anPipe[2];
        if (pipe(anPipe) != 0)
            return Faulty("no pipe");
        const pid_t nChild = fork();
        if (nChild == 0) {
            close(anPipe[0]);
            const std::string sReport = Serialize(VisitFailingFrom(nFailingFrom));
            const bool bWritten = write(anPipe[1], sReport.data(), sReport.size()) ==
                                  static_cast<ssize_t>(sReport.size());
            _exit(bWritten ? 0 : 1);
        }
        close(anPipe[1]);
        std::string sReport;
        char acBuffer[4096];
        for (ssize_t nRead; (nRead = read(anPipe[0], acBuffer, sizeof acBuffer)) > 0;)
            sReport.append(acBuffer, static_cast<size_t>(nRead));
        close(anPipe[0]);
        int nStatus = 0;
        waitpid(nChild, &nStatus, 0);
        if (!WIFEXITED(nStatus) || WEXITSTATUS(nStatus) != 0)
            return Faulty("the process ended with status " + std::to_string(nStatus));
        return Deserialize(sReport);
    }

    FreshVisits VisitFailingFrom(size_t nFailingFrom) {
        static int nAssertions = 0;
        Platform::SetAssertionHandler([](const char*, const char*, int) { ++nAssertions; });
        FreshVisits sVisits;
        StartAfresh();
        const size_t nFirst = GetAllocationCount();
        if (nFailingFrom != 0) {
            const MemoryFailure sFailure(nFailingFrom);
            sVisits.sFailed = MakeVisit();
        } else {
            sVisits.sFailed = MakeVisit();
        }
        sVisits.nAllocations = GetAllocationCount() - nFirst;
        sVisits.sLeft = GetTraces();
        StartAfresh();
        sVisits.sClean = MakeVisit();
        sVisits.sAfter = GetTraces();
        sVisits.sPoints = sHilitePoints.value_or(std::pair<_POINT, _POINT>());
        if (nAssertions != 0)
            sVisits.sFault = std::to_string(nAssertions) + " debug assertions";
#if ART_ADDRESS_SANITIZER
        if (__lsan_do_recoverable_leak_check() != 0)
            sVisits.sFault += " leaks";
#endif
        return sVisits;
    }

    static std::string Serialize(const FreshVisits& sVisits) {
        std::string sText;
        const auto Add = [&](const std::string& sField) {
            sText.append(sField).append(1, SEPARATOR);
        };
        for (const Visit* psVisit : {&sVisits.sFailed, &sVisits.sClean}) {
            Add(psVisit->sView);
            Add(std::to_string(psVisit->eFound ? static_cast<int>(*psVisit->eFound) : -1));
            Add(psVisit->sCopy ? "+" + *psVisit->sCopy : "-");
            Add(psVisit->sAtAnchor);
            Add(psVisit->sShownMarked);
            Add(psVisit->sSizesApart);
        }
        for (const Traces* psTraces : {&sVisits.sLeft, &sVisits.sAfter}) {
            Add(psTraces->sSettings);
            Add(psTraces->sMarked);
        }
        for (const int32_t nValue : {sVisits.sPoints.first.X, sVisits.sPoints.first.Y,
                                     sVisits.sPoints.second.X, sVisits.sPoints.second.Y})
            Add(std::to_string(nValue));
        Add(std::to_string(sVisits.nAllocations));
        Add(sVisits.sFault);
        return sText;
    }

    static FreshVisits Deserialize(const std::string& sText) {
        std::vector<std::string> asFields;
        for (size_t nStart = 0, nEnd; (nEnd = sText.find(SEPARATOR, nStart)) != std::string::npos;
             nStart = nEnd + 1)
            asFields.push_back(sText.substr(nStart, nEnd - nStart));
        if (asFields.size() != 22)
            return Faulty("a report of " + std::to_string(asFields.size()) + " fields");
        auto psField = asFields.begin();
        FreshVisits sVisits;
        for (Visit* psVisit : {&sVisits.sFailed, &sVisits.sClean}) {
            psVisit->sView = *psField++;
            if (const int nFound = std::stoi(*psField++); nFound >= 0)
                psVisit->eFound = static_cast<FindOutcome>(nFound);
            if (const std::string& sCopy = *psField++; sCopy.starts_with('+'))
                psVisit->sCopy = sCopy.substr(1);
            psVisit->sAtAnchor = *psField++;
            psVisit->sShownMarked = *psField++;
            psVisit->sSizesApart = *psField++;
        }
        for (Traces* psTraces : {&sVisits.sLeft, &sVisits.sAfter}) {
            psTraces->sSettings = *psField++;
            psTraces->sMarked = *psField++;
        }
        for (int32_t* plValue : {&sVisits.sPoints.first.X, &sVisits.sPoints.first.Y,
                                 &sVisits.sPoints.second.X, &sVisits.sPoints.second.Y})
            *plValue = std::stoi(*psField++);
        sVisits.nAllocations = std::stoul(*psField++);
        sVisits.sFault = *psField++;
        return sVisits;
    }

    static constexpr char SEPARATOR = '\x1e';
    static constexpr const char* USER_PROFILE = "ArticleUser.ini";
    static constexpr const char* HILITES = "hilites.ini";

    std::optional<std::pair<_POINT, _POINT>> sHilitePoints;
    /// While it is set, what the profiles hold after each call of a visit.
    std::set<std::string>* psTrail = nullptr;
};

TEST_F(LowMemory, EndsEachCallAndLeavesTheNextVisitWhole) {
    // The profiles as a visit leaves them after each call: a failed call changes none.
    std::set<std::string> sWhole{ReadSettings()};
    psTrail = &sWhole;
    const Visit sExpected = MakeVisit();
    psTrail = nullptr;
    const Traces sNew = GetTraces();
    ASSERT_EQ(sExpected.eFound, FindOutcome::FOUND) << sExpected.sView;
    ASSERT_EQ(sExpected.sCopy, "ebb");
    ASSERT_EQ(sExpected.sAtAnchor, "w2x3");
    ASSERT_EQ(sExpected.sSizesApart, "");
    ASSERT_EQ(sNew.sMarked, "[1]w0x1w0x2");
    ASSERT_NE(sNew.sSettings.find("[Article]"), std::string::npos);

    StartAfresh();
    // What the first visit has put in the process's caches stays.
    const size_t nInUse = GetArtAllocator().GetBytesInUse();
    const size_t nFirst = GetAllocationCount();
    MakeVisit();
    const size_t nCount = GetAllocationCount() - nFirst;
    ASSERT_GT(nCount, 500U);
    // Files left open would run out after some hundreds of visits, and with them what reads them.
    const long nOpenFiles = CountOpenFiles();

    for (const size_t nNth : ChoosePoints(nCount, 2000, 2000)) {
        StartAfresh();
        Visit sVisit;
        {
            const MemoryFailure sFailure(nNth);
            sVisit = MakeVisit();
        }
        ASSERT_EQ(GetArtAllocator().GetBytesInUse(), nInUse) << "failing from " << nNth;
        ASSERT_EQ(sVisit.sSizesApart, "") << "failing from " << nNth;
        ASSERT_EQ(CountOpenFiles(), nOpenFiles) << "failing from " << nNth;
        const Traces sLeft = GetTraces();
        ASSERT_TRUE(sWhole.contains(sLeft.sSettings)) << "failing from " << nNth << ":\n"
                                                      << sLeft.sSettings;
        // A highlight that was shown has been stored.
        ASSERT_TRUE(sVisit.sShownMarked.empty() || sLeft.sMarked == sVisit.sShownMarked)
            << "failing from " << nNth << ": " << sLeft.sMarked;
        StartAfresh();
        ASSERT_EQ(MakeVisit(), sExpected) << "after failing from " << nNth;
    }
}

TEST_F(LowMemory, AChangeOfFontSizeThatFailsLeavesTheArticleTheSettingAndTheViewAgreeing) {
    const Article psArticle = Open(sCommand);
    const struct {
        ZArticleFont::FontSizes eFrom;
        ZArticleFont::FontSizes eTo;
    } asChanges[] = {{ZArticleFont::REGULAR, ZArticleFont::LARGE},
                     {ZArticleFont::LARGE, ZArticleFont::REGULAR}};
    for (const auto& sChange : asChanges) {
        const ZArticleFont::FontSizes eFrom = sChange.eFrom;
        const ZArticleFont::FontSizes eTo = sChange.eTo;
        FailEachAllocationOf(
            [&] {
                psArticle->SetFontSize(eFrom);
                psArticle->PaintView();
            },
            [&] {
                if (!psArticle->RunGuarded([&] { psArticle->SetFontSize(eTo); }))
                    throw std::bad_alloc();
            },
            [&](bool bDone, size_t nNth) {
                EXPECT_EQ(GetSizesApart(*psArticle), "") << "failing from " << nNth;
                const ZArticleFont::FontSizes eNow = psArticle->GetFontSize();
                EXPECT_EQ(eNow, bDone ? eTo : eNow) << "failing from " << nNth;
                EXPECT_EQ(psArticle->PaintView().asTexts.at(0).sSize.cy,
                          eNow == ZArticleFont::LARGE ? 24U : 16U)
                    << "failing from " << nNth;
            });
    }
}

// The first time is another road: the style sheet, the character maps, the highlight colour and
// the allocator's pools are made then. Each failing visit runs in a process of its own, which
// has shown no article before.
TEST_F(LowMemory, EndsEachCallOfAFreshProcessAndLeavesItWhole) {
    const FreshVisits sFirst = VisitInFreshProcess(0);
    ASSERT_EQ(sFirst.sFault, "");
    sHilitePoints = sFirst.sPoints;
    const size_t nCount = sFirst.nAllocations;
    ASSERT_GT(nCount, 500U);

    std::vector<std::pair<size_t, FreshVisits>> asFailed;
    for (const size_t nNth : ChoosePoints(nCount, 100, 100))
        asFailed.emplace_back(nNth, VisitInFreshProcess(nNth));

    // This process is fresh no longer.
    StartAfresh();
    std::set<std::string> sWhole{ReadSettings()};
    psTrail = &sWhole;
    const Visit sExpected = MakeVisit();
    psTrail = nullptr;
    const Traces sNew = GetTraces();
    ASSERT_EQ(sExpected, sFirst.sClean);
    ASSERT_EQ(sNew, sFirst.sAfter);

    for (const auto& [nNth, sVisits] : asFailed) {
        ASSERT_EQ(sVisits.sFault, "") << "failing from " << nNth;
        ASSERT_EQ(sVisits.sFailed.sSizesApart, "") << "failing from " << nNth;
        ASSERT_TRUE(sWhole.contains(sVisits.sLeft.sSettings)) << "failing from " << nNth << ":\n"
                                                              << sVisits.sLeft.sSettings;
        ASSERT_TRUE(sVisits.sFailed.sShownMarked.empty() ||
                    sVisits.sLeft.sMarked == sVisits.sFailed.sShownMarked)
            << "failing from " << nNth << ": " << sVisits.sLeft.sMarked;
        ASSERT_EQ(sVisits.sClean, sExpected) << "after failing from " << nNth;
        ASSERT_EQ(sVisits.sAfter, sNew) << "after failing from " << nNth;
    }
}

} // namespace
