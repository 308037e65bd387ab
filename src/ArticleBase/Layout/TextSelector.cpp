/*
 * Turns mouse points into a run of marked words and gives that run to highlighting, text and
 * copying. A drag begins with no anchor; the first calls of ExtendTo only look for one, and later
 * calls move the current end. The two ends are kept here, the marks in the words' items, and
 * MoveCurrentTo and Clear change and redraw both together. The methods that use the selection
 * start from the trimmed ends of GetEnds and walk from word to word across the lines.
 */
#include "ArticleBase/Layout/TextSelector.h"

#include "ArticleBase/Display/DrawPass.h"
#include "ArticleBase/Display/Viewport.h"
#include "ArticleBase/Layout/AvCell.h"
#include "ArticleBase/Layout/FinishCopy.h"
#include "ArticleBase/Layout/TextLine.h"
#include "HostLibs/Settings/ZProf.h"

#include <cstdlib>
#include <utility>

namespace {

constexpr int32_t MAX_LINES_FROM_ANCHOR = 200;
constexpr uint32_t COPY_SIZE_HINT = 10000;

// For one and the same word IsBefore is false, and both ends are that word.
TextSelector::Ends InReadingOrder(WordInLine& sOne, WordInLine& sOther) {
    return sOne.IsBefore(sOther) ? TextSelector::Ends{&sOne, &sOther}
                                 : TextSelector::Ends{&sOther, &sOne};
}

// The paragraph break is tested first, so the setting matters only at other line ends. A line end
// that needs no blank writes nothing and counts as success.
bool CopyLineEnd(Viewport& sViewport, AvLine& sLine, const AvLine& sNext, bool bPasteLineBreaks) {
    if (sLine.IsParagraphBreak())
        return sViewport.CopyLineBreak();
    if (bPasteLineBreaks)
        return sViewport.CopyParagraphBreak();
    return !sLine.NeedsBlankBefore(sNext) || sViewport.CopyString(" ");
}

} // namespace

TextSelector::TextSelector(AvCell& _sCell, _POINT _sAnchorPoint)
    : psCell(&_sCell), sAnchorPoint(_sAnchorPoint) {}

TextSelector::TextSelector(AvCell& _sCell, WordInLine& _sFirst, WordInLine& _sLast, _POINT _sOrigin)
    : psCell(&_sCell) {
    // The anchor must be set first, since MoveCurrentTo starts from the current word. If both
    // words are the same, it returns at once and the one word is already marked.
    SetAnchor(_sFirst, _sOrigin);
    MoveCurrentTo(_sLast, _sOrigin);
}

// Walking

WordInLine* TextSelector::NextWord(const WordInLine& sWord) const {
    if (WordInLine* psNext = sWord.GetLine().GetWordAfter(sWord))
        return psNext;
    // Null means that there is no further line or that the next one has no word; a walk ends in
    // both cases.
    TextLine* psLine = psCell->GetNextLine(sWord.GetLine());
    return psLine ? psLine->GetFirstWord() : nullptr;
}

WordInLine* TextSelector::PreviousWord(const WordInLine& sWord) const {
    if (WordInLine* psPrevious = sWord.GetLine().GetWordBefore(sWord))
        return psPrevious;
    TextLine* psLine = psCell->GetPreviousLine(sWord.GetLine());
    return psLine ? psLine->GetLastWord() : nullptr;
}

// The ends must be in reading order. If the bottommost word does not lie ahead of the topmost, the
// walk goes on until NextWord finds no more.
template <class Visitor>
void TextSelector::ForEachWord(Ends sEnds, Visitor Visit) const {
    for (WordInLine* psWord = sEnds.psTopmost; psWord; psWord = NextWord(*psWord)) {
        // The visit comes before the test for the end, so a selection of one word is still visited
        // once.
        Visit(*psWord);
        if (psWord == sEnds.psBottommost)
            return;
    }
}

std::optional<TextSelector::Ends> TextSelector::GetEnds() const {
    if (!psAnchor)
        return std::nullopt;

    // psCurrent is set whenever psAnchor is, so the test above covers both.
    Ends sEnds = InReadingOrder(*psAnchor, *psCurrent);
    while (sEnds.psTopmost->IsFlaggedWord()) {
        // When the ends meet on a flagged word, nothing else was selected. Otherwise the
        // bottommost word still lies ahead, which is why NextWord can be dereferenced.
        if (sEnds.psTopmost == sEnds.psBottommost)
            return std::nullopt;
        sEnds.psTopmost = NextWord(*sEnds.psTopmost);
    }
    // This loop needs no test for meeting ends: the topmost word is not flagged by now and stops
    // it at the latest. From blank, A, blank both ends become A.
    while (sEnds.psBottommost->IsFlaggedWord())
        sEnds.psBottommost = PreviousWord(*sEnds.psBottommost);
    return sEnds;
}

// Dragging

bool TextSelector::ExtendTo(const _POINT& sPoint, const _POINT& sOrigin) {
    if (!psAnchor)
        return ExtendToPoint(sPoint, sOrigin);

    // The search goes from the point towards the anchor: backward if the point lies after it, else
    // forward.
    WordInLine* psWord = LiesAfterAnchor(sPoint) ? psCell->FindWordBackward(sPoint)
                                                 : psCell->FindWordForward(sPoint);
    if (!psWord || std::abs(psWord->GetLine().GetLineIndex() - psAnchor->GetLine().GetLineIndex()) >
                       MAX_LINES_FROM_ANCHOR)
        return false;
    MoveCurrentTo(*psWord, sOrigin);
    return true;
}

bool TextSelector::ExtendToPoint(const _POINT& sPoint, const _POINT& sOrigin) {
    // No word has been met yet, so the drag goes on with nothing selected, which is no failure.
    if (!psCell->HitTestWord(sPoint))
        return true;

    // The anchor is sought from where the drag began, not from the present point. Y is compared
    // before X: from X 50, Y 10 to X 40, Y 12 is forward. Only the anchor is set here; the current
    // end follows with the next call of ExtendTo.
    const bool bForward = std::pair(sPoint.Y, sPoint.X) > std::pair(sAnchorPoint.Y, sAnchorPoint.X);
    WordInLine* psWord =
        bForward ? psCell->FindWordForward(sAnchorPoint) : psCell->FindWordBackward(sAnchorPoint);
    if (psWord)
        SetAnchor(*psWord, sOrigin);
    return psWord != nullptr;
}

bool TextSelector::LiesAfterAnchor(const _POINT& sPoint) const {
    // Above or below the anchor's line, Y alone decides. Within it, X is compared with the left
    // edge of the anchor word: with the line at 20 and the word at 30 in it, 51 lies after the
    // anchor and 50 does not.
    const RECTANGLE sLine = psCell->GetLineRect(psAnchor->GetLine());
    if (sPoint.Y < sLine.top || sPoint.Y > sLine.bottom)
        return sPoint.Y > sLine.bottom;
    return sPoint.X > SaturatingAdd(sLine.left, psAnchor->GetOrigin().X);
}

void TextSelector::SetAnchor(WordInLine& sWord, const _POINT& sOrigin) {
    // Both ends are set together, so that no method meets an anchor without a current word.
    psAnchor = psCurrent = &sWord;
    sWord.Select();

    const DrawPass sPass(*psCell->GetViewport());
    const _POINT sLineAt = GetViewPosition(sWord.GetLine(), sOrigin);
    sWord.EraseAt(sLineAt);
    sWord.DrawAt(sLineAt);
}

// Only the words between the old end and the new one can change their state.
void TextSelector::MoveCurrentTo(WordInLine& sWord, const _POINT& sOrigin) {
    // While the mouse stays within one word, nothing is drawn.
    if (sWord.IsSameWord(*psCurrent))
        return;

    const Ends sSelected = InReadingOrder(*psAnchor, sWord);
    const DrawPass sPass(*psCell->GetViewport());
    // With the anchor at word 5 and the end moving from 8 to 3, the walk covers 3 to 8 and the new
    // selection is 3 to 5. So 3 and 4 are marked, 5 stays as it is, and 6 to 8 are unmarked.
    ForEachWord(InReadingOrder(*psCurrent, sWord), [&](WordInLine& sPassed) {
        const bool bSelect =
            !sPassed.IsBefore(*sSelected.psTopmost) && !sPassed.IsAfter(*sSelected.psBottommost);
        if (bSelect == sPassed.IsSelected())
            return;

        const _POINT sLineAt = GetViewPosition(sPassed.GetLine(), sOrigin);
        if (bSelect) {
            sPassed.Select();
        } else {
            sPassed.Unselect();
            sPassed.EraseAt(sLineAt);
        }
        sPassed.DrawAt(sLineAt);
    });
    // Set last, because the walk above starts or ends at the old current word.
    psCurrent = &sWord;
}

void TextSelector::Clear(const _POINT& sOrigin) {
    if (!psAnchor)
        return;

    // The untrimmed ends are used here, since blank lines at the ends are marked as well.
    const Ends sEnds = InReadingOrder(*psAnchor, *psCurrent);
    const AvLine* psLastLine = &sEnds.psBottommost->GetLine();
    const DrawPass sPass(*psCell->GetViewport());
    // Whole lines are handled, each once, and the loop stops after the last selected line.
    for (AvLine* psLine = &sEnds.psTopmost->GetLine(); psLine;
         psLine = psLine == psLastLine ? nullptr : psCell->GetNextLine(*psLine)) {
        psLine->UnmarkAllWords();
        const _POINT sLineAt = GetViewPosition(*psLine, sOrigin);
        psLine->Erase(sLineAt);
        psLine->Display(sLineAt);
    }
    psAnchor = psCurrent = nullptr;
}

_POINT TextSelector::GetViewPosition(const AvLine& sLine, const _POINT& sOrigin) const {
    // A line whose top is at 500 in the cell is shown at 20 when the origin's Y is 480.
    return psCell->GetLineRect(sLine).GetTopLeft() - sOrigin;
}

// Using the selection

void TextSelector::ApplyUserHilite(uint32_t nValue) {
    // Flagged words between the trimmed ends get the value too.
    if (const auto sEnds = GetEnds())
        ForEachWord(*sEnds, [&](WordInLine& sWord) { sWord.SetUserHilite(nValue); });
}

std::optional<std::string> TextSelector::GetText() const {
    const auto sEnds = GetEnds();
    if (!sEnds)
        return std::nullopt;

    std::string sText;
    // Starting with the first word's own line keeps a blank from being put before the text.
    AvLine* psLine = &sEnds->psTopmost->GetLine();
    ForEachWord(*sEnds, [&](const WordInLine& sWord) {
        // psBefore is the line of the word visited before, so a difference means that a line end
        // was crossed.
        AvLine* psBefore = std::exchange(psLine, &sWord.GetLine());
        if (psBefore != psLine &&
            (psBefore->IsParagraphBreak() || psBefore->NeedsBlankBefore(*psLine)))
            sText += ' ';
        sText += sWord.GetText();
    });
    return sText;
}

// Offsets start again in each section and pictures have none, so the length is summed word by word.
int32_t TextSelector::GetLength() const {
    const auto sEnds = GetEnds();
    if (!sEnds)
        return 0;

    int64_t nLength = 0;
    std::optional<uint32_t> nPreviousEnd;
    ForEachWord(*sEnds, [&](const WordInLine& sWord) {
        const auto nStart = sWord.GetTextStartOffset();
        const auto nEnd = sWord.GetTextEndOffset();
        // Skipped words leave nPreviousEnd alone, so the distance across them is still measured
        // when the next text word comes.
        if (!nStart || !nEnd)
            return;
        // Words at 10 to 13, 14 to 14 and 15 to 19 give 3 + 1 + 0 + 1 + 4 = 9, which is 19 - 10.
        // If the next start is not greater, as when offsets begin again, the step counts as 1;
        // this also keeps the unsigned subtraction from wrapping.
        if (nPreviousEnd)
            nLength += *nStart > *nPreviousEnd ? *nStart - *nPreviousEnd : 1;
        nLength += *nEnd - *nStart;
        nPreviousEnd = nEnd;
    });
    return Saturate<int32_t>(nLength);
}

bool TextSelector::CopyTo(bool bWithCopyright, uint32_t nFormats) const {
    Viewport& sViewport = *psCell->GetViewport();
    const auto sEnds = GetEnds();
    // Without a selection the copy is not even begun.
    if (!sEnds || !sViewport.BeginCopy(nFormats, COPY_SIZE_HINT))
        return false;

    const bool bPasteLineBreaks = ZProf().GetBool("Article", "PasteLineBreaks", false);
    bool bSound = true;
    AvLine* psLine = &sEnds->psTopmost->GetLine();
    ForEachWord(*sEnds, [&](WordInLine& sWord) {
        AvLine* psBefore = std::exchange(psLine, &sWord.GetLine());
        if (psBefore != psLine)
            bSound = bSound && CopyLineEnd(sViewport, *psBefore, *psLine, bPasteLineBreaks);
        // After the first failure nothing more is copied, though the walk runs to its end.
        bSound = bSound && sWord.Copy();
    });
    // FinishCopy stands before bSound so that a copy once begun is finished even when a word
    // failed.
    return FinishCopy(sViewport, bWithCopyright) && bSound;
}
