// The highlight store without memory: what it holds in memory and what its file holds stay one and
// the same, the old lists or the new ones.

#include "ArticleBase/Document/Hilites/UserHiliteDepot.h"
#include "HostLibs/Settings/ZProf.h"
#include "support/FailingMemory.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// A run is its first offset, its last offset, which belongs to it, and its colour: {300, 300, 3}
// covers one offset.
const HiliteRangeList OLD_RUNS = {{5, 9, 2}};
const HiliteRangeList NEW_RUNS = {{120, 131, 1}, {300, 300, 3}};

// Replaces the whole list of the section in article 7. With no ranges the commit removes the list,
// which the tests use for section b.
void Store(UserHiliteDepot& sDepot, const std::string& sSection, const HiliteRangeList& sRanges) {
    sDepot.SetCurrentArticleId(7);
    sDepot.SetCurrentSection(sSection);
    sDepot.ClearCurrentList();
    for (const HiliteRange& sRange : sRanges)
        sDepot.AddRange(sRange);
    sDepot.CommitCurrentList();
}

// The copy stays valid when the depot changes, and nullopt tells a missing list from an empty one.
std::optional<HiliteRangeList> Get(const UserHiliteDepot& sDepot, const std::string& sKey) {
    const HiliteRangeList* psList = sDepot.GetList(sKey);
    return psList ? std::optional(*psList) : std::nullopt;
}

class HiliteStoreLowMemory : public testing::Test {
protected:
    /// A depot on a file that holds OLD_RUNS in the sections a and b.
    void Prepare() {
        // A new depot and an emptied file for each round, so that nothing of a failed round
        // carries over.
        sDepot.emplace();
        sDepot->OpenFile(sDir.Write("hilites.ini", ""));
        ZProf::Refresh();
        UserHiliteDepot::Batch sBatch(*sDepot);
        Store(*sDepot, "a", OLD_RUNS);
        Store(*sDepot, "b", OLD_RUNS);
        sBatch.End();
    }

    /// What the next run of the host finds in the file.
    [[nodiscard]] std::optional<HiliteRangeList> Reload(const std::string& sKey) const {
        // A second depot has to read the file, so the answer cannot come from the memory of
        // sDepot.
        UserHiliteDepot sNext;
        sNext.OpenFile(sDir.GetPath("hilites.ini"));
        return Get(sNext, sKey);
    }

    TempDir sDir;
    std::optional<UserHiliteDepot> sDepot;
};

TEST_F(HiliteStoreLowMemory, AFailedBatchLeavesMemoryAndFileAsTheyWere) {
    FailEachAllocationOf([&] { Prepare(); },
                         [&] {
                             UserHiliteDepot::Batch sBatch(*sDepot);
                             Store(*sDepot, "a", NEW_RUNS);
                             Store(*sDepot, "b", {});
                             sBatch.End();
                         },
                         [&](bool bDone, size_t nNth) {
                             // Both sections change together or not at all: a new list in a next
                             // to the old one in b would be half a batch.
                             const auto sA = bDone ? NEW_RUNS : OLD_RUNS;
                             const auto sB = bDone ? std::nullopt : std::optional(OLD_RUNS);
                             ASSERT_EQ(Get(*sDepot, "7-a"), sA) << nNth;
                             ASSERT_EQ(Get(*sDepot, "7-b"), sB) << nNth;
                             ASSERT_EQ(Reload("7-a"), sA) << nNth;
                             ASSERT_EQ(Reload("7-b"), sB) << nNth;
                             // And the next change works.
                             Store(*sDepot, "c", NEW_RUNS);
                             // This also shows that no batch was left open, as an open one would
                             // keep the store from the file.
                             ASSERT_EQ(Reload("7-c"), NEW_RUNS) << nNth;
                         });
}

TEST_F(HiliteStoreLowMemory, AFailedLoadKeepsWhatWasHeld) {
    UserHiliteDepot sWriter;
    const std::string sOther = sDir.Write("other.ini", "");
    sWriter.OpenFile(sOther);
    // There is no batch here, so the list is in the file before the loads below begin.
    Store(sWriter, "z", NEW_RUNS);
    FailEachAllocationOf(
        [&] { Prepare(); }, [&] { sDepot->OpenFile(sOther); },
        [&](bool bDone, size_t nNth) {
            // A load that succeeds replaces all that was held, so 7-a goes and 7-z comes. One that
            // fails leaves 7-a and shows nothing of the other file, not even in part.
            ASSERT_EQ(Get(*sDepot, "7-a"), bDone ? std::nullopt : std::optional(OLD_RUNS)) << nNth;
            ASSERT_EQ(Get(*sDepot, "7-z"), bDone ? std::optional(NEW_RUNS) : std::nullopt) << nNth;
        });
}

} // namespace
