// A change of the settings that runs out of memory leaves them as they were, and the next works.

#include "HostLibs/Settings/IniDocument.h"
#include "HostLibs/Settings/IniFileStateContainer.h"
#include "HostLibs/Settings/ZProf.h"
#include "support/FailingMemory.h"
#include "support/OpenFiles.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// Only the third text has a View section to remove and only the last has an Article section; the
// third also lacks a final line end, which an appended section has to supply.
const char* const ASTEXTS[] = {
    "",
    "; a remark\r\n",
    "[View]\r\nAVBase=2\r\n\r\n; Of the next one\r\n[Other]\r\nk=v",
    "[Article]\r\nMargin=4\r\n",
};

const struct {
    const char* pszName;
    std::function<void(IniDocument&)> Change;
} ASCHANGES[] = {
    {"a new key", [](IniDocument& sDoc) { sDoc.Set("Article", "FontSize", "2"); }},
    {"a key there", [](IniDocument& sDoc) { sDoc.Set("Article", "Margin", "12345678901234567"); }},
    {"a removal", [](IniDocument& sDoc) { sDoc.RemoveSection("View"); }},
};

TEST(SettingsLowMemory, AFailedChangeLeavesTheDocumentAsItWas) {
    for (const char* pszText : ASTEXTS) {
        for (const auto& sChange : ASCHANGES) {
            // Taken from GetText rather than from pszText, so that both sides of the later
            // comparison went through the document.
            const std::string sOld = IniDocument(pszText).GetText();
            IniDocument sChanged(pszText);
            sChange.Change(sChanged);
            const std::string sNew = sChanged.GetText();

            // Being optional, it can be built anew for each attempt, so that no attempt starts
            // from what an earlier one left.
            std::optional<IniDocument> sDoc;
            FailEachAllocationOf(
                [&] { sDoc.emplace(pszText); }, [&] { sChange.Change(*sDoc); },
                [&](bool bDone, size_t nNth) {
                    const std::string sContext = std::string(sChange.pszName) + " in \"" + pszText +
                                                 "\" failing from " + std::to_string(nNth);
                    ASSERT_EQ(sDoc->GetText(), bDone ? sNew : sOld) << sContext;
                    // What is left is whole, and takes the change anew.
                    sChange.Change(*sDoc);
                    ASSERT_EQ(sDoc->GetText(), sNew) << sContext;
                    // A lookup as well as the text, since the two could disagree after a change
                    // that stopped halfway.
                    EXPECT_EQ(sDoc->Find("View", "AVBase"), sChanged.Find("View", "AVBase"))
                        << sContext;
                });
        }
    }
}

class SettingsFileLowMemory : public testing::Test {
protected:
    static constexpr const char* OLD = "[view]\r\navbase=2\r\n";

    // The file is rewritten behind the profile's back, so without Refresh the next read could
    // answer from what an earlier attempt left in memory.
    void Reset() {
        sDir.Write("s.ini", OLD);
        ZProf::Refresh();
    }

    [[nodiscard]] std::string GetPath() const { return sDir.GetPath("s.ini"); }
    [[nodiscard]] std::string Read() const { return sDir.Read("s.ini"); }

    TempDir sDir;
};

TEST_F(SettingsFileLowMemory, AProfileIsLeftOldOrNewAndTakesTheNextChange) {
    const std::string sNew = std::string(OLD) + "[Article]\r\nFontSize=2\r\n";
    FailEachAllocationOf(
        [&] { Reset(); }, [&] { ZProf(GetPath().c_str()).SetInt("Article", "FontSize", 2); },
        [&](bool bDone, size_t nNth) {
            const std::string sText = Read();
            ASSERT_TRUE(sText == OLD || sText == sNew) << nNth << ": " << sText;
            // Together with the line before: a half-written text is wrong in either case, and a
            // failed attempt must leave OLD.
            ASSERT_TRUE(bDone || sText == OLD) << nNth;
            ZProf sProfile(GetPath().c_str());
            EXPECT_EQ(sProfile.GetInt("Article", "FontSize", 0), bDone ? 2 : 0) << nNth;
            // Writing 3 adds the key after a failure and replaces the 2 after a success, so both
            // ways lead to the same file.
            ASSERT_TRUE(sProfile.SetInt("Article", "FontSize", 3)) << nNth;
            EXPECT_EQ(Read(), std::string(OLD) + "[Article]\r\nFontSize=3\r\n") << nNth;
        });
}

// A process may open only so many files, and a visit reads the profiles again and again.
TEST_F(SettingsFileLowMemory, AReadThatFailsClosesTheFile) {
    // Counted before the first attempt; a file left open by one of them would raise the number.
    const long nOpen = CountOpenFiles();
    FailEachAllocationOf(
        [&] { Reset(); },
        [&] { EXPECT_EQ(ZProf(GetPath().c_str()).GetInt("view", "avbase", 0), 2); },
        [&](bool, size_t nNth) { ASSERT_EQ(CountOpenFiles(), nOpen) << "failing from " << nNth; });
}

TEST_F(SettingsFileLowMemory, ABatchThatFailsUndoesItselfWithoutMemory) {
    // EndLevel balances NewLevel, so the container is back at the top afterwards and the same
    // change can be made again.
    const auto Change = [](StateContainer& sState) {
        sState << ZKey("view") << RemoveLevel << ZKey("a") << NewLevel << ZKey("n") << 1
               << EndLevel;
    };
    std::optional<IniFileStateContainer> sState;
    std::string sNew;
    {
        // One run with enough memory supplies the text that a finished batch must give.
        Reset();
        IniFileStateContainer sFirst(GetPath());
        StateContainer::Batch sBatch(sFirst);
        Change(sFirst);
        sBatch.End();
        sNew = Read();
        ASSERT_NE(sNew, OLD);
    }
    // Failing at the end of the batch, or while it makes its changes: an exception leaves it.
    FailEachAllocationOf(
        [&] {
            Reset();
            sState.emplace(GetPath());
        },
        [&] {
            // The batch lives inside the step that fails, so an exception runs its destructor,
            // which has to leave the file as OLD.
            StateContainer::Batch sBatch(*sState);
            Change(*sState);
            sBatch.End();
        },
        [&](bool bDone, size_t nNth) {
            ASSERT_EQ(Read(), bDone ? sNew : OLD) << nNth;
            // Reads through the same container, which finds view only if it is back at the top
            // level. After a finished batch view is gone and sValue stays empty; after a failed
            // one it must be 2 again.
            std::string sValue;
            *sState >> ZKey("view") >> GoToLevel >> ZKey("avbase") >> sValue >> EndLevel;
            EXPECT_EQ(sValue, bDone ? "" : "2") << nNth;
            StateContainer::Batch sBatch(*sState);
            Change(*sState);
            sBatch.End();
            ASSERT_EQ(Read(), sNew) << nNth;
        });
}

TEST_F(SettingsFileLowMemory, ABatchThatEndsWithItsScopeWritesAllOrNothing) {
    const auto Change = [](StateContainer& sState) {
        // There is no call of End here: the writing is left to the destructor, when the function
        // returns.
        const StateContainer::Batch sBatch(sState);
        sState << ZKey("a") << NewLevel << ZKey("n") << 1 << ZKey("m") << 2 << EndLevel;
    };
    Reset();
    IniFileStateContainer sFirst(GetPath());
    Change(sFirst);
    const std::string sNew = Read();
    ASSERT_NE(sNew, OLD);

    // Raises the number of the failing allocation until the change gets through. The end is told
    // by the file and not by the absence of an exception, since the destructor may fail without
    // one.
    for (size_t nNth = 1;; ++nNth) {
        Reset();
        IniFileStateContainer sState(GetPath());
        try {
            // Ends with the try block, so that reading the file and checking it have memory again.
            const MemoryFailure sFailure(nNth);
            Change(sState);
        } catch (const std::bad_alloc&) {
        }
        const std::string sText = Read();
        ASSERT_TRUE(sText == OLD || sText == sNew) << nNth << ": " << sText;
        if (sText != OLD)
            break;
        // Without this limit a change that never reaches the file would keep the loop running.
        ASSERT_LT(nNth, 10'000U);
    }
}

} // namespace
