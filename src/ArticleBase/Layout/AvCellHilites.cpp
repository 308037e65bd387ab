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
    RangeWriter(HiliteStore& _sStore, HiliteRangeList& _sWritten)
        : sStore(_sStore), sWritten(_sWritten) {}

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
        if (sRange) {
            sStore.AddRange(*sRange);
            sWritten.push_back(*sRange);
        }
        sRange.reset();
    }

private:
    HiliteStore& sStore;
    HiliteRangeList& sWritten;
    std::optional<HiliteRange> sRange;
};

/// One past the start of the last word with an offset: the cell has shown no text beyond.
uint64_t GetShownTextEnd(const LineList& sLines) {
    for (size_t nIndex = sLines.size(); nIndex-- > 0;) {
        const auto apsWords = sLines[nIndex]->GetWords();
        for (size_t nWord = apsWords.size(); nWord-- > 0;) {
            if (const auto nOffset = apsWords[nWord]->GetTextStartOffset())
                return uint64_t{*nOffset} + 1;
        }
    }
    return 0;
}

} // namespace

void AvCell::HiliteSelection(bool bOn, uint32_t nValue) {
    if (psSelection)
        psSelection->ApplyUserHilite(bOn ? nValue : NO_USER_HILITE);
}

bool AvCell::HasChangedUserHilites() const {
    return std::ranges::any_of(sLines, &TextLine::HasChangedUserHilites);
}

void AvCell::StoreUserHilites(HiliteStore& sStore) {
    sStore.SetShownList(sShownUserHilites, GetShownTextEnd(sLines));
    HiliteRangeList sWritten;
    RangeWriter sWriter(sStore, sWritten);
    for (TextLine* psLine : sLines) {
        if (!psLine->HasUserHilite()) {
            sWriter.EndRun();
            continue;
        }
        for (const auto& psWord : psLine->GetWords())
            sWriter.Add(*psWord);
    }
    sWriter.EndRun();
    sStoringUserHilites = std::move(sWritten);
}

// From now on the cell shows what it stored.
void AvCell::OnUserHilitesStored() {
    for (TextLine* psLine : sLines)
        psLine->OnUserHilitesStored();
    if (sStoringUserHilites)
        sShownUserHilites = std::move(*sStoringUserHilites);
    sStoringUserHilites.reset();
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
