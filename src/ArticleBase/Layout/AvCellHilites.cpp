// The reader's highlights in a cell. A run is a sequence of words with one colour; it may span
// lines. Lines without a highlight are passed over without cutting them into words.

#include "ArticleBase/Layout/AvCell.h"
#include "ArticleBase/Layout/HiliteStore.h"
#include "ArticleBase/Layout/TextLine.h"
#include "ArticleBase/Layout/TextSelector.h"

#include <algorithm>

namespace {

/// Turns words, given in reading order, into the ranges of a store. Pictures and the layout's own
/// blank have no offset: they carry a run on, but neither start nor end its range.
class RangeWriter {
public:
    explicit RangeWriter(HiliteStore& _sStore) : sStore(_sStore) {}

    void Add(const WordInLine& sWord) {
        if (sRange && sRange->T != sWord.GetUserHilite())
            EndRun();
        const auto nOffset = sWord.GetTextStartOffset();
        if (!nOffset || !sWord.HasUserHilite())
            return;
        if (sRange)
            sRange->R2 = *nOffset;
        else
            sRange = HiliteRange{*nOffset, *nOffset, sWord.GetUserHilite()};
    }

    void EndRun() {
        if (sRange)
            sStore.AddRange(*sRange);
        sRange.reset();
    }

private:
    HiliteStore& sStore;
    std::optional<HiliteRange> sRange;
};

} // namespace

void AvCell::HiliteSelection(bool bOn, uint32_t nValue) {
    if (psSelection)
        psSelection->ApplyUserHilite(bOn ? nValue : NO_USER_HILITE);
}

bool AvCell::HasChangedUserHilites() const {
    return std::ranges::any_of(sLines, &TextLine::HasChangedUserHilites);
}

void AvCell::StoreUserHilites(HiliteStore& sStore) {
    RangeWriter sWriter(sStore);
    for (TextLine* psLine : sLines) {
        if (!psLine->HasUserHilite()) {
            sWriter.EndRun();
            continue;
        }
        for (const auto& psWord : psLine->GetWords())
            sWriter.Add(*psWord);
    }
    sWriter.EndRun();
}

void AvCell::OnUserHilitesStored() {
    for (TextLine* psLine : sLines)
        psLine->OnUserHilitesStored();
}

std::optional<int32_t> AvCell::FindNextUserHilite(const _POINT& sFrom) const {
    std::optional<uint32_t> nPrevious;
    for (TextLine* psLine : sLines.From(GetIndexOfLineAt(sFrom.Y) + 1)) {
        if (!psLine->HasUserHilite()) {
            nPrevious = NO_USER_HILITE;
            continue;
        }
        for (const auto& psWord : psLine->GetWords()) {
            if (nPrevious && psWord->HasUserHilite() && psWord->GetUserHilite() != *nPrevious)
                return GetLineRect(*psLine).top;
            nPrevious = psWord->GetUserHilite();
        }
    }
    return std::nullopt;
}
