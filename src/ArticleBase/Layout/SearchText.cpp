/*
 * Joins the text of the lines into one buffer and searches there, so that a hit can run across the
 * end of a line. Each line keeps the position where its text begins, through which the first and
 * last characters of a hit lead back to words. Where the words of a line end is worked out when a
 * hit first needs it. The pattern goes through the same merging of blanks as the text, or the two
 * would not match.
 */
#include "ArticleBase/Layout/SearchText.h"

#include "ArticleBase/Layout/LineList.h"
#include "ArticleBase/Layout/TextLine.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {

void AppendWithSingleBlanks(std::string& sText, std::string_view sMore) {
    for (const char c : sMore) {
        if (c != ' ' || !sText.ends_with(' '))
            sText += c;
    }
}

} // namespace

SearchText::SearchText(const LineList& _sLines) {
    std::string sAll;
    asLines.reserve(_sLines.size());
    for (TextLine* psLine : _sLines) {
        // A paragraph break gets an entry too, though no text, so that indices here agree with
        // those of the line list.
        asLines.push_back({psLine, static_cast<uint32_t>(sAll.size()), {}});
        if (psLine->IsParagraphBreak())
            continue;
        AppendWithSingleBlanks(sAll, psLine->GetText());
        if (psLine->EndsWord())
            AppendWithSingleBlanks(sAll, " ");
    }
    sText = Buffer::FromText(sAll);
}

std::optional<SearchText::Hit> SearchText::Find(std::string_view sWanted, size_t nFirstLine,
                                                bool bWholeWords) {
    if (sWanted.empty() || nFirstLine >= asLines.size())
        return std::nullopt;
    std::string sPattern;
    AppendWithSingleBlanks(sPattern, sWanted);

    uint32_t nFrom = asLines[nFirstLine].nStart;
    while (sText.SetPosition(nFrom) && sText.FindString(sPattern, false)) {
        const uint32_t nStart = sText.GetPosition();
        const uint32_t nEnd = nStart + static_cast<uint32_t>(sPattern.size());
        const Word sFirst = GetWordAt(nStart);
        const Word sLast = GetWordAt(nEnd - 1);
        if (!bWholeWords || (sFirst.nStart == nStart && sLast.nEnd == nEnd))
            return Hit{sFirst.psLine, sFirst.psWord, sLast.psWord};
        // Goes on one character further, not behind the rejected hit, since the next one may
        // overlap it.
        nFrom = nStart + 1;
    }
    return std::nullopt;
}

SearchText::Word SearchText::GetWordAt(uint32_t nPosition) {
    // A line without text shares its start with the line after it. Of equal starts this takes the
    // last, the one that holds the character.
    Line& sLine = *std::prev(std::ranges::upper_bound(asLines, nPosition, {}, &Line::nStart));
    if (sLine.anWordEnds.empty())
        FindWordEnds(sLine);

    const std::vector<uint32_t>& anEnds = sLine.anWordEnds;
    // With ends at 9 and 13, position 8 gives word 0, and position 9 already word 1.
    const size_t nIndex = std::ranges::upper_bound(anEnds, nPosition) - anEnds.begin();
    const uint32_t nStart = nIndex == 0 ? sLine.nStart : anEnds[nIndex - 1];
    // Past the words lies the blank that stands for the end of the line.
    if (nIndex == anEnds.size())
        return {sLine.psLine, sLine.psLine->GetLastWord(), nStart, nStart + 1};
    return {sLine.psLine, sLine.psLine->GetWordByIndex(nIndex), nStart, anEnds[nIndex]};
}

void SearchText::FindWordEnds(Line& sLine) const {
    // The character before the line decides whether a blank at its start counts.
    const uint32_t nFrom = sLine.nStart == 0 ? 0 : sLine.nStart - 1;
    // For a line that starts at 6, nFrom is 5 and one character is copied. A word of three letters
    // then ends at 5 + 4 = 9.
    std::string sSoFar(sText.GetBufferStartingAddr() + nFrom, sLine.nStart - nFrom);
    for (const auto& psWord : sLine.psLine->GetWords()) {
        AppendWithSingleBlanks(sSoFar, psWord->GetText());
        sLine.anWordEnds.push_back(nFrom + static_cast<uint32_t>(sSoFar.size()));
    }
}
