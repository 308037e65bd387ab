/*
 * Exercises the highlight depot through its file: lists are stored under an article and a section,
 * and a second depot then loads a copy of the file to show what lasted. The tests cover the exact
 * text, damaged files and the copies kept of them, changes by another process, and batches. The
 * last test kills a writing process again and again and checks that each section still has a whole
 * list.
 */
#include "ArticleBase/Document/Hilites/UserHiliteDepot.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <random>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr const char* FILE_NAME = "hilites.ini";

const HiliteRangeList TWO_RUNS = {{120, 131, 1}, {300, 300, 3}};
// The end is above the largest signed 32-bit number, so it comes back only if offsets are read and
// written unsigned.
const HiliteRangeList ONE_RUN = {{5, 3'000'000'000, 4}};

// The article and the section choose the list, which is then replaced as a whole; an empty sRanges
// removes it.
void Store(UserHiliteDepot& sDepot, int32_t lId, const std::string& sSection,
           const HiliteRangeList& sRanges) {
    sDepot.SetCurrentArticleId(lId);
    sDepot.SetCurrentSection(sSection);
    sDepot.ClearCurrentList();
    for (const HiliteRange& sRange : sRanges)
        sDepot.AddRange(sRange);
    sDepot.CommitCurrentList();
}

// A missing list and an empty one look alike here, so tests that must tell them apart call
// GetList.
HiliteRangeList Get(const UserHiliteDepot& sDepot, const std::string& sKey) {
    const HiliteRangeList* psList = sDepot.GetList(sKey);
    return psList ? *psList : HiliteRangeList();
}

class UserHiliteDepotTest : public testing::Test {
protected:
    void Open(std::string_view sText = {}) { sDepot.OpenFile(sDir.Write(FILE_NAME, sText)); }

    /// What the next run of the host finds: a copy shares nothing with the depot under test.
    [[nodiscard]] UserHiliteDepot Reload() const {
        // The returned depot stays on copy.ini, and what is stored in it goes there and not to the
        // file under test.
        UserHiliteDepot sNext;
        sNext.OpenFile(sDir.Write("copy.ini", sDir.Read(FILE_NAME)));
        return sNext;
    }

    TempDir sDir;
    UserHiliteDepot sDepot;
};

TEST_F(UserHiliteDepotTest, WritesTheDocumentedFile) {
    sDepot.OpenFile(sDir.GetPath(FILE_NAME));
    // Three runs come first, so that the shorter list after them must also take the section of the
    // third run out of the file. Runs that touch but differ in colour stay apart.
    Store(sDepot, 7, "intro", {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}});
    Store(sDepot, 7, "intro", TWO_RUNS);
    EXPECT_EQ(sDir.Read(FILE_NAME), "[7-intro]\r\nSectName=7-intro\r\n"
                                    "[7-intro_^Hilites]\r\nN=2\r\n"
                                    "[7-intro_^Hilites_0]\r\nR1=120\r\nR2=131\r\nT=1\r\n"
                                    "[7-intro_^Hilites_1]\r\nR1=300\r\nR2=300\r\nT=3\r\n");
    Store(sDepot, 7, "intro", {});
    EXPECT_EQ(sDepot.GetSectionList("intro"), nullptr);
    EXPECT_EQ(sDir.Read(FILE_NAME), "");
}

TEST_F(UserHiliteDepotTest, BringsEachSectionsListBack) {
    Open();
    Store(sDepot, 7, "", TWO_RUNS);
    Store(sDepot, 7, "a ", ONE_RUN);
    Store(sDepot, 7, "A ", TWO_RUNS);
    // The number of the article is written unsigned, so -1 becomes 4294967295. The section's name
    // has characters that mean something in an INI file.
    Store(sDepot, -1, "x]=", ONE_RUN);

    const UserHiliteDepot sNext = Reload();
    EXPECT_EQ(Get(sNext, "7-"), TWO_RUNS);
    EXPECT_EQ(Get(sNext, "7-a "), ONE_RUN);
    EXPECT_EQ(Get(sNext, "7-A "), TWO_RUNS);
    EXPECT_EQ(Get(sNext, "4294967295-x]="), ONE_RUN);
}

TEST_F(UserHiliteDepotTest, WorksInMemoryWithoutAFile) {
    Store(sDepot, 7, "a", TWO_RUNS);
    EXPECT_EQ(Get(sDepot, "7-a"), TWO_RUNS);
    sDepot.RemoveCurrentArticle();
    EXPECT_EQ(sDepot.GetList("7-a"), nullptr);
}

TEST_F(UserHiliteDepotTest, LoadsWhatIsSoundOfADamagedFile) {
    // The count is negative, far too high or just enough for entry 10, and the outcome is the
    // same. Entry 10 comes first in the file but last in the list, 65537 = 65536 + 1 is read as
    // colour 1, and the entries with R2=x and T=9 are dropped.
    for (const std::string sCount : {"-1", "2000000000", "11"}) {
        sDir.Write(FILE_NAME, "junk\n[\n[7-a_^Hilites]\nN=" + sCount +
                                  "\n[7-a_^Hilites_10]\nR1=300\nR2=300\nT=3\n"
                                  "[7-a_^Hilites_2]\nR1=120\nR2=131\nT=65537\n"
                                  "[7-a_^Hilites_3]\nR1=200\nR2=x\nT=1\n"
                                  "[7-a_^Hilites_4]\nR1=210\nR2=220\nT=9\n"
                                  "[7-b]\nSectName=7-b\n[7-b_^Hil");
        const UserHiliteDepot sNext = Reload();
        EXPECT_EQ(Get(sNext, "7-a"), TWO_RUNS) << sCount;
        EXPECT_EQ(sNext.GetList("7-b"), nullptr);
    }
}

// SectName gives the key, not the name in brackets. Removing the list must therefore take out the
// section "other", or the next load would bring 7-a back.
TEST_F(UserHiliteDepotTest, GoesByTheStoredKeyAndDoesNotBringARemovedListBack) {
    Open("[other]\nSectName=7-a\n[other_^Hilites]\nN=1\n[other_^Hilites_0]\nR1=1\nR2=2\nT=3\n");
    EXPECT_EQ(Get(sDepot, "7-a"), (HiliteRangeList{{1, 2, 3}}));
    Store(sDepot, 7, "a", {});
    EXPECT_EQ(sDir.Read(FILE_NAME), "");
}

// A write never takes what it could not read: a damaged section is copied aside first, and the
// copies made before stay, as the writes since have changed the file.
TEST_F(UserHiliteDepotTest, CopiesADamagedFileBesideItBeforeWritingOverIt) {
    const std::string sDamaged = "[7-a]\nSectName=7-a\n[7-a_^Hilites]\nN=E\n"
                                 "[7-a_^Hilites_0]\nR1=120\nR2=131\nT=1\n[7-a_^Hilites_x]\nR1=1\n";
    const auto Copy = [&](int nCopy) {
        return sDir.Read(UserHiliteDepot::GetCopyPath(FILE_NAME, nCopy));
    };
    Open(sDamaged);
    // The entry with a number is still used, although the count is unreadable.
    EXPECT_EQ(Get(sDepot, "7-a"), HiliteRangeList(1, TWO_RUNS[0]));
    Store(sDepot, 7, "a", TWO_RUNS);
    EXPECT_EQ(Copy(1), sDamaged);
    EXPECT_EQ(Get(Reload(), "7-a"), TWO_RUNS);

    // A whole section is written over without a copy.
    Store(sDepot, 7, "a", ONE_RUN);
    EXPECT_EQ(Copy(2), "");
    // The second damage differs from the first, so the two copies can be told apart: the newer one
    // must get number 2 and leave number 1 as it was.
    Open(sDamaged + "[8-b]\nSectName=8-c\n");
    Store(sDepot, 8, "b", ONE_RUN);
    EXPECT_EQ(Copy(1), sDamaged);
    EXPECT_EQ(Copy(2), sDamaged + "[8-b]\nSectName=8-c\n");
}

TEST_F(UserHiliteDepotTest, SparesWhatAnotherProcessStoredUnlessItsArticleIsRemoved) {
    Open();
    Store(sDepot, 7, "a", ONE_RUN);
    UserHiliteDepot sOther = Reload();
    Store(sOther, 7, "b", ONE_RUN);
    Store(sOther, 71, "a", ONE_RUN);
    // Puts the other depot's file in place of this one's, as if another process had written since
    // sDepot last did.
    sDir.Write(FILE_NAME, sDir.Read("copy.ini"));

    Store(sDepot, 7, "a", TWO_RUNS);
    EXPECT_EQ(Get(Reload(), "7-b"), ONE_RUN);

    sDepot.RemoveCurrentArticle();
    EXPECT_EQ(sDepot.GetList("7-a"), nullptr);
    // The list 7-b goes as well, although it was stored by the other depot. The dash matters:
    // "71-a" does not contain "7-", so article 71 stays.
    EXPECT_EQ(sDir.Read(FILE_NAME).find("7-"), std::string::npos);
    EXPECT_EQ(Get(Reload(), "71-a"), ONE_RUN);
}

TEST_F(UserHiliteDepotTest, ClearingEmptiesTheFileAndStartsAnew) {
    Open();
    Store(sDepot, 7, "a", ONE_RUN);
    sDepot.ClearFile(sDir.GetPath(FILE_NAME));
    EXPECT_EQ(sDir.Read(FILE_NAME), "");
    EXPECT_EQ(sDepot.GetList("7-a"), nullptr);

    // The depot goes on with the cleared file, and the next store must not write the old list
    // again.
    Store(sDepot, 8, "a", ONE_RUN);
    EXPECT_EQ(Get(Reload(), "8-a"), ONE_RUN);
    EXPECT_EQ(Reload().GetList("7-a"), nullptr);
}

TEST_F(UserHiliteDepotTest, WritesABatchOfManySectionsOnce) {
    constexpr int32_t ARTICLES = 2000;
    Open();
    {
        UserHiliteDepot::Batch sBatch(sDepot);
        for (int32_t lId = 1; lId <= ARTICLES; ++lId)
            Store(sDepot, lId, "a", TWO_RUNS);
        // Nothing reaches the file before End.
        EXPECT_EQ(sDir.Read(FILE_NAME), "");
        sBatch.End();
    }
    const UserHiliteDepot sNext = Reload();
    for (int32_t lId = 1; lId <= ARTICLES; ++lId)
        ASSERT_EQ(Get(sNext, std::to_string(lId) + "-a"), TWO_RUNS) << lId;
}

/// A writer that stores ever new lists in turn into a few sections, until it is killed.
class KilledWriterTest : public UserHiliteDepotTest {
protected:
    static constexpr uint32_t SECTIONS = 3;

    ~KilledWriterTest() override { munmap(pvShared, sizeof(std::atomic<uint32_t>)); }

    /// Runs apart from each other, as a cell makes them: a store joins those that touch.
    static HiliteRangeList MakeList(uint32_t nCommit) {
        // Commit 5 gives 6 runs at 80, 82 and so on to 90, in colour 2. Lists of different commits
        // start 16 apart, so a list found in the file tells which commit wrote it.
        HiliteRangeList sList;
        for (uint32_t nRun = 0; nRun <= nCommit % 7; ++nRun)
            sList.push_back({nCommit * 16 + nRun * 2, nCommit * 16 + nRun * 2, 1 + nCommit % 4});
        return sList;
    }

    static void Commit(UserHiliteDepot& sWriter, uint32_t nCommit) {
        Store(sWriter, 7, std::to_string(nCommit % SECTIONS), MakeList(nCommit));
    }

    void KillAWriterAfter(useconds_t nMicroseconds) {
        const uint32_t nFirst = nNextCommit;
        const pid_t nWriter = fork();
        ASSERT_GE(nWriter, 0);
        if (nWriter == 0) {
            UserHiliteDepot sWriter;
            sWriter.OpenFile(sDir.GetPath(FILE_NAME));
            // The count goes up only after the commit has returned. The parent's number changes
            // when the test process dies, which ends the loop, so no writer is left behind.
            for (const pid_t nTest = getppid(); getppid() == nTest; ++nNextCommit)
                Commit(sWriter, nNextCommit);
            // Leaves without destructors or the test framework's ending, which belong to the
            // parent.
            _exit(0);
        }
        // Waits for one finished commit, so that the kill falls into the writing and not into the
        // start of the process. waitpid answers 0 while the writer is still running.
        while (nNextCommit == nFirst) {
            ASSERT_EQ(waitpid(nWriter, nullptr, WNOHANG), 0) << "The writer ended by itself.";
            usleep(100);
        }
        usleep(nMicroseconds);
        // This signal cannot be caught, so the writer gets no chance to finish or tidy up.
        kill(nWriter, SIGKILL);
        waitpid(nWriter, nullptr, 0);
    }

    // The mapping is shared across fork, so the test sees the writer's count even after its death;
    // a plain member would be a separate copy in each process. It must be declared before the
    // reference that is built on it.
    void* pvShared = mmap(nullptr, sizeof(std::atomic<uint32_t>), PROT_READ | PROT_WRITE,
                          MAP_SHARED | MAP_ANONYMOUS, -1, 0);

    /// All commits before this one are done; this one may be under way.
    std::atomic<uint32_t>& nNextCommit = *new (pvShared) std::atomic<uint32_t>(0);
};

TEST_F(KilledWriterTest, LeavesEachSectionItsOldListOrItsNewOne) {
    Open();
    // Gives each section a list first, so that nCut - SECTIONS cannot fall below zero.
    for (; nNextCommit < SECTIONS; ++nNextCommit)
        Commit(sDepot, nNextCommit);

    std::minstd_rand sRandom;
    std::uniform_int_distribution<useconds_t> sMoment(0, 5000);
    for (int nKill = 0; nKill < 200; ++nKill) {
        ASSERT_NO_FATAL_FAILURE(KillAWriterAfter(sMoment(sRandom)));
        const UserHiliteDepot sNext = Reload();
        const uint32_t nCut = nNextCommit;
        // The last three commits went to three different sections. With nCut at 10 these are 7, 8
        // and 9 in the sections 1, 2 and 0. Commit 10 goes to section 1, so only there may the
        // list of 10 stand in place of that of 7.
        for (uint32_t nDone = nCut - SECTIONS; nDone < nCut; ++nDone) {
            const HiliteRangeList sFound = Get(sNext, "7-" + std::to_string(nDone % SECTIONS));
            const bool bWasBeingReplaced = nDone + SECTIONS == nCut;
            ASSERT_TRUE(sFound == MakeList(nDone) ||
                        (bWasBeingReplaced && sFound == MakeList(nCut)))
                << "kill " << nKill << ", commit " << nDone;
        }
    }
}

} // namespace
