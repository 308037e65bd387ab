// How a cell finds its lines and their words.

#include "ArticleBase/Layout/AvCell.h"
#include "ArticleBase/Layout/LineInfo.h"
#include "ArticleBase/Layout/TextLine.h"
#include "Platform/Assert.h"

#include <algorithm>

void AvCell::AddLine(ArtPtr<TextLine> psLine, const _POINT& sAt) {
    sLines.Append(*psLine);
    try {
        AddItem(std::move(psLine), sAt);
    } catch (...) {
        // The line has gone with the failure, whatever it was, so the list may not keep it.
        sLines.RemoveLast();
        throw;
    }
}

RECTANGLE AvCell::GetLineRect(const AvLine& sLine) const {
    const auto sEntry = FindItem(sLine);
    ART_ASSERT(sEntry);
    return sEntry ? sEntry->GetDisplayRect() : RECTANGLE();
}

size_t AvCell::CountLinesDownTo(int32_t nY) const {
    const auto HasBegun = [&](const TextLine* psLine) { return GetLineRect(*psLine).top <= nY; };
    return std::ranges::partition_point(sLines, HasBegun) - sLines.begin();
}

// The gap below a line counts as the line's own until some other item begins.
size_t AvCell::GetIndexOfLineAt(int32_t nY) const {
    const size_t nBegun = CountLinesDownTo(nY);
    if (nBegun == 0)
        return 0;
    const TextLine& sLine = *sLines[nBegun - 1];
    const bool bAtLine = nY <= GetLineRect(sLine).bottom || FindIndexAtY(nY) == FindIndexOf(sLine);
    return bAtLine ? nBegun - 1 : nBegun;
}

TextLine* AvCell::GetNextLine(const AvLine& sLine) const {
    const auto nIndex = sLines.IndexOf(sLine);
    return nIndex && *nIndex + 1 < sLines.size() ? sLines[*nIndex + 1] : nullptr;
}

TextLine* AvCell::GetPreviousLine(const AvLine& sLine) const {
    const auto nIndex = sLines.IndexOf(sLine);
    return nIndex && *nIndex > 0 ? sLines[*nIndex - 1] : nullptr;
}

TextLine* AvCell::FindLineWithTextOffset(uint32_t nOffset) const {
    const auto ppsLine = std::ranges::find_if(
        sLines, [&](const TextLine* psLine) { return psLine->ContainsTextOffset(nOffset); });
    return ppsLine != sLines.end() ? *ppsLine : nullptr;
}

WordInLine* AvCell::FindWordAtTextOffset(uint32_t nOffset) const {
    TextLine* psLine = FindLineWithTextOffset(nOffset);
    return psLine ? psLine->FindWordContainingOffset(nOffset) : nullptr;
}

WordInLine* AvCell::HitTestWord(const _POINT& sAt) {
    return dynamic_cast<WordInLine*>(FindItemAt(sAt));
}

WordInLine* AvCell::FindWordForward(const _POINT& sAt) const {
    for (TextLine* psLine : sLines.From(GetIndexOfLineAt(sAt.Y))) {
        const LineInfo sInfo{*psLine, GetLineRect(*psLine)};
        if (sInfo.sBounds.Contains(sAt))
            return sInfo.GetWordAt(sAt.X);
        if (sAt.Y <= sInfo.sBounds.bottom)
            return psLine->GetFirstWord();
    }
    return nullptr;
}

WordInLine* AvCell::FindWordBackward(const _POINT& sAt) const {
    const size_t nBegun = CountLinesDownTo(sAt.Y);
    if (nBegun == 0)
        return nullptr;
    TextLine& sLine = *sLines[nBegun - 1];
    const LineInfo sInfo{sLine, GetLineRect(sLine)};
    return sInfo.sBounds.Contains(sAt) ? sInfo.GetWordAt(sAt.X) : sLine.GetLastWord();
}
