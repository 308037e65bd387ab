// Memory that runs out at every point of a reader's visit: each call from the host fails as its own
// failures do, the engine leaks nothing and stays sound, and the next visit is as if nothing had
// happened. Every standard allocation of this program can be made to fail, and with the sanitizer
// so does every block of the engine's allocator, which then takes its memory from the heap.

#include "ArticleBase/Foundation/ArtAllocator.h"
#include "ArticleFixture.h"
#include "Platform/Guarded.h"
#include "Platform/Sanitizer.h"
#include "support/FailingMemory.h"

#include <cstdlib>
#include <new>
#include <optional>

namespace {

class LowMemory : public ArticleFixture {
protected:
    /// What the reader got from a visit.
    struct Visit {
        std::string sView;
        std::optional<FindOutcome> eFound;
        std::optional<std::string> sCopy;

        bool operator==(const Visit&) const = default;
    };

    LowMemory() {
        std::string sMarkup = MakeSections(3, 6);
        sMarkup.insert(sMarkup.find("w1x3") + 4, " ebb");
        sMarkup += "<UL><LI>one<LI>two</UL><TABLE><TR><TD>cell<TD>ebb</TABLE>";
        sCommand = sDatabase.AddArticle(UID, sMarkup);
    }

    /// Opens, paints, loads, finds and copies, and closes, each step a call of its own as the host
    /// makes them, guarded as the library's entries guard them.
    Visit MakeVisit() const {
        Visit sVisit;
        Article psArticle = Platform::Guarded(Article(), [&] { return Attach(sCommand); });
        if (!psArticle)
            return sVisit;
        const auto Call = [&](const auto& Step) {
            if (!Platform::Guarded(Step))
                psArticle->DropLayout();
        };
        Call([&] { sVisit.sView = GetLines(psArticle->PaintView()); });
        // The idle steps load nothing while memory lacks, and the host goes on calling them.
        for (int nStep = 0; nStep < 100 && psArticle->IsLoading(); ++nStep)
            Call([&] { psArticle->Idle(); });
        Call([&] { sVisit.eFound = psArticle->FindNext("ebb"); });
        Call([&] {
            if (psArticle->CopySelection(false))
                sVisit.sCopy = psArticle->GetSurface().sClipboard;
        });
        psArticle.reset();
        return sVisit;
    }
};

TEST_F(LowMemory, EndsEachCallAndLeavesTheNextVisitWhole) {
    const Visit sExpected = MakeVisit();
    // What the first visit has put in the process's caches stays.
    const size_t nInUse = GetArtAllocator().GetBytesInUse();
    ASSERT_EQ(sExpected.eFound, FindOutcome::FOUND);
    ASSERT_EQ(sExpected.sCopy, "ebb");

    const size_t nFirst = GetAllocationCount();
    MakeVisit();
    const size_t nCount = GetAllocationCount() - nFirst;
    ASSERT_GT(nCount, 100U);

    // Every point, or if they grow many, all of the first ones and a spread of the rest.
    const size_t nStep = nCount / 2000 + 1;
    for (size_t nNth = 1; nNth <= nCount; nNth += nNth < 1000 ? 1 : nStep) {
        {
            const MemoryFailure sFailure(nNth);
            MakeVisit();
        }
        ASSERT_EQ(GetArtAllocator().GetBytesInUse(), nInUse) << "failing from " << nNth;
        ASSERT_EQ(MakeVisit(), sExpected) << "after failing from " << nNth;
    }
}

} // namespace
