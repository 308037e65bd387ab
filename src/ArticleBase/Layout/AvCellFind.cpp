// Finding text and search hits in a cell.

#include "ArticleBase/Layout/AvCell.h"
#include "ArticleBase/Layout/SearchText.h"
#include "ArticleBase/Layout/TextLine.h"
#include "ArticleBase/Layout/TextSelector.h"

std::optional<FindResult> AvCell::FindText(const std::string& sText, int32_t nY, bool bSelect,
                                           const _POINT& sOrigin, bool bWholeWords) {
    if (!bLoaded)
        return std::nullopt;
    // Made by the first find and kept for later ones. That needs the loaded cell tested above, as
    // building could still add lines to any other.
    if (!psSearchText)
        psSearchText = ArtNew<SearchText>(sLines);

    const auto sHit = psSearchText->Find(sText, nY == 0 ? 0 : GetIndexOfLineAt(nY), bWholeWords);
    if (!sHit)
        return std::nullopt;
    if (bSelect) {
        // The old selection is dropped and its area redrawn before the new one takes its place.
        EndDrag(sOrigin);
        psSelection = ArtNew<TextSelector>(*this, *sHit->psFirstWord, *sHit->psLastWord, sOrigin);
    }
    return FindResult{GetLineRect(*sHit->psLine).top, sHit->psLine};
}

// Unlike FindText, this also works on a cell that is still being built. It sees only the lines
// placed so far, so an empty result then does not rule out a hit further down.
std::optional<int32_t> AvCell::FindNextSearchHit(const _POINT& sFrom) const {
    for (const TextLine* psLine : sLines.From(GetIndexOfLineAt(sFrom.Y) + 1)) {
        if (psLine->HasSearchHit())
            return GetLineRect(*psLine).top;
    }
    return std::nullopt;
}
