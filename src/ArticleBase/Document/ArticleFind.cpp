// Finding a word, and stepping through the hits of the host's query.

#include "ArticleBase/Document/ArticleCell.h"
#include "ArticleBase/Document/HTMLArticle.h"
#include "ArticleBase/Layout/TextLine.h"
#include "HostLibs/WindowUtils/ZHourGlass.h"

#include <numeric>
#include <utility>

FindOutcome HTMLArticle::FindNext(const std::string& sWord) {
    if (!psCell || sWord.empty() || IsPrinting())
        return FindOutcome::NOT_FOUND;

    const std::optional<FindResult> sHit = FindFrom(sWord, GetFindStart());
    if (!sHit)
        return FindOutcome::NOT_FOUND;

    // The exchange stores the new line and hands back the previous one, so equality means that the
    // search came round to the same line.
    const bool bSameLine = std::exchange(psLastHitLine, sHit->psLine) == sHit->psLine;
    SetVerticalPosition(sHit->nY, true);
    return bSameLine ? FindOutcome::SAME_LINE : FindOutcome::FOUND;
}

int32_t HTMLArticle::GetFindStart() const {
    // After a new layout the old line is no longer found in the cell, and the search starts from
    // the top of the view.
    if (!psLastHitLine || !psCell->FindIndexOf(*psLastHitLine))
        return sScroll.sPos.Y;

    const TextLine* psNextLine = psCell->GetNextLine(*psLastHitLine);
    // From the content's bottom the first search finds nothing, which makes FindFrom load the rest
    // or begin again at the top.
    if (!psNextLine)
        return Saturate<int32_t>(psCell->GetContentHeight());
    const RECTANGLE sRect = psCell->GetLineRect(*psNextLine);
    return std::midpoint(sRect.top, sRect.bottom);
}

std::optional<FindResult> HTMLArticle::FindFrom(const std::string& sWord, int32_t lY) {
    const auto Search = [&](int32_t lFrom) {
        return psCell->FindText(sWord, lFrom, true, sScroll.sPos, sSettings.bMatchWholeWords);
    };

    std::optional<FindResult> sHit = Search(lY);
    if (!sHit && !psCell->IsLoaded()) {
        const ZHourGlass sHourGlass;
        const int32_t lPrependedBefore = psCell->GetPrependedHeight();
        psCell->LoadAllCells();
        // Sections put above have pushed the text down: if 300 was added, a start at 500 becomes
        // 800. The last resort is a search from the top, which also finds hits before lY.
        sHit = Search(SaturatingAdd(lY, psCell->GetPrependedHeight() - lPrependedBefore));
    }
    return sHit ? sHit : Search(0);
}

bool HTMLArticle::ShowNextSearchHilite() {
    return psCell && ShowLineAt(psCell->FindNextSearchHit(sScroll.sPos));
}

bool HTMLArticle::ShowLineAt(std::optional<int32_t> lTop) {
    if (lTop)
        SetVerticalPosition(*lTop, true);
    return lTop.has_value();
}
