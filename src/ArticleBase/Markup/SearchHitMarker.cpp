/*
 * Collects the query's words in lower case, then joins the pieces of each text word in sOpenWord
 * and compares it when it ends. Pointers to the flags wait in apnOpenFlags until then. The caller
 * must call EndWord after the last piece, or a word still open there is not compared.
 */
#include "ArticleBase/Markup/SearchHitMarker.h"

#include "ArticleBase/Foundation/TextStat.h"
#include "ArticleBase/Markup/WordBoundaries.h"
#include "Platform/Text.h"

namespace {

void AppendInLowerCase(std::string& sTarget, std::string_view sText) {
    for (const char c : sText)
        sTarget += Platform::ToLowerAnsi(c);
}

/// Calls Visit with the start and the length of each word.
template <class Visitor>
void ForEachWord(std::span<const uint8_t> anFlags, Visitor Visit) {
    size_t nStart = 0;
    for (size_t nAt = 0; nAt < anFlags.size(); ++nAt) {
        // The start is tested before the end, so a word of one byte, which has both flags, gets
        // length 1.
        if (anFlags[nAt] & TextStat::WORD_START)
            nStart = nAt;
        if (anFlags[nAt] & TextStat::WORD_END)
            Visit(nStart, nAt + 1 - nStart);
    }
}

} // namespace

SearchHitMarker::SearchHitMarker(std::string_view _sQuery) {
    std::string sQuery;
    AppendInLowerCase(sQuery, _sQuery);
    std::vector<uint8_t> anFlags(sQuery.size());
    MarkWordBoundaries(sQuery, anFlags);
    ForEachWord(anFlags, [&](size_t nStart, size_t nLength) {
        sQueryWords.insert(sQuery.substr(nStart, nLength));
    });
}

void SearchHitMarker::AddRun(std::string_view sText, std::span<uint8_t> anFlags) {
    // The run must not be empty. If its first byte starts no word, the word left open by earlier
    // pieces is complete; otherwise the run's first word continues it.
    if (!(anFlags.front() & TextStat::WORD_START))
        EndWord();
    ForEachWord(anFlags, [&](size_t nStart, size_t nLength) {
        AddToWord(sText.substr(nStart, nLength), anFlags[nStart]);
        // A word that reaches the end of the run stays open, as the next piece may go on with it.
        if (nStart + nLength < sText.size())
            EndWord();
    });
}

void SearchHitMarker::AddToWord(std::string_view sPiece, uint8_t& nFlag) {
    AppendInLowerCase(sOpenWord, sPiece);
    apnOpenFlags.push_back(&nFlag);
}

void SearchHitMarker::EndWord() {
    if (IsInWord() && sQueryWords.contains(sOpenWord)) {
        for (uint8_t* pnFlag : apnOpenFlags)
            *pnFlag |= TextStat::MARKED_OFFSET;
    }
    sOpenWord.clear();
    apnOpenFlags.clear();
}
