/*
 * Gives the lines consecutive indices, so that a line's place is its index less that of the first
 * line. Appending counts up from the last line and prepending counts down from the first, so
 * indices may be negative.
 */
#include "ArticleBase/Layout/LineList.h"

#include "ArticleBase/Layout/TextLine.h"

std::optional<size_t> LineList::IndexOf(const AvLine& sLine) const {
    if (empty())
        return std::nullopt;
    // An index below the first line's wraps to a huge number and fails the size check.
    const auto nIndex = static_cast<size_t>(sLine.GetLineIndex() - (*this)[0]->GetLineIndex());
    if (nIndex >= size() || (*this)[nIndex] != &sLine)
        return std::nullopt;
    return nIndex;
}

void LineList::Append(TextLine& sLine) {
    sLine.SetLineIndex(empty() ? 0 : back()->GetLineIndex() + 1);
    apsLines.push_back(&sLine);
}

void LineList::Append(const LineList& sOther) {
    for (TextLine* psLine : sOther)
        Append(*psLine);
}

void LineList::Prepend(const LineList& sOther) {
    if (nFirst < sOther.size()) {
        // Room grows with the list, so that few prepends shift it: 3 lines and 2 new ones open 5
        // places, of which 3 stay free.
        const size_t nRoom = size() + sOther.size();
        apsLines.insert(apsLines.begin(), nRoom, nullptr);
        nFirst += nRoom;
    }
    int32_t nLineIndex = empty() ? 0 : (*this)[0]->GetLineIndex();
    for (size_t nIndex = sOther.size(); nIndex-- > 0;) {
        sOther[nIndex]->SetLineIndex(--nLineIndex);
        apsLines[--nFirst] = sOther[nIndex];
    }
}
