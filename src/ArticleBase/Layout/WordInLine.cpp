/*
 * Lets a line's item be selected, highlighted and asked for its text offsets as a word. The
 * selection and highlight stay in the item itself, and the line is told only of real changes.
 * Questions about offsets go through GetArticleText, which turns away items that have none.
 */
#include "ArticleBase/Layout/WordInLine.h"

#include "ArticleBase/Display/StringItem.h"
#include "ArticleBase/Layout/AvLine.h"

#include <utility>

WordInLine::WordInLine(DisplayableItem& _sItem, AvLine& _sLine, _POINT _sOrigin,
                       uint32_t _nWordIndex)
    : sItem(_sItem), sLine(_sLine), sOrigin(_sOrigin), nWordIndex(_nWordIndex) {
    SetLink(sItem.GetLinkHandle());
}

WordInLine::WordInLine(ArtPtr<DisplayableItem> _psPiece, AvLine& _sLine, _POINT _sOrigin,
                       uint32_t _nWordIndex)
    : WordInLine(*_psPiece, _sLine, _sOrigin, _nWordIndex) {
    // The other constructor has already bound sItem to the piece. Taking ownership afterwards
    // leaves the piece where it is and keeps it alive as long as this word.
    psOwnedItem = std::move(_psPiece);
}

bool WordInLine::IsBefore(const WordInLine& sOther) const {
    return std::pair(sLine.GetLineIndex(), nWordIndex) <
           std::pair(sOther.sLine.GetLineIndex(), sOther.nWordIndex);
}

bool WordInLine::ContainsTextOffset(uint32_t nOffset) const {
    const TextItem* psText = GetArticleText();
    return psText && psText->ContainsTextOffset(nOffset);
}

std::optional<uint32_t> WordInLine::GetTextStartOffset() const {
    const TextItem* psText = GetArticleText();
    return psText ? psText->GetTextStartOffset() : std::nullopt;
}

std::optional<uint32_t> WordInLine::GetTextEndOffset() const {
    const TextItem* psText = GetArticleText();
    return psText ? psText->GetTextEndOffset() : std::nullopt;
}

std::string WordInLine::GetText() const {
    std::string sText;
    if (sItem.IsText())
        static_cast<const TextItem&>(sItem).AppendText(sText);
    return sText;
}

bool WordInLine::IsFlaggedWord() const {
    // The type must be tested first, as the cast holds only for a _Word.
    return sItem.GetType() == ItemType::WORD &&
           static_cast<const _Word&>(sItem).GetCharRange().GetData().IsPlaceholder();
}

void WordInLine::Select() {
    // The line counts its marked words, so marking one twice must not be reported twice; Unselect
    // keeps the same rule.
    if (sItem.IsSelected())
        return;
    sItem.Select();
    sLine.OnWordMarked();
}

void WordInLine::Unselect() {
    if (!sItem.IsSelected())
        return;
    sItem.Unselect();
    sLine.OnWordUnmarked();
}

void WordInLine::SetUserHilite(uint32_t nValue) {
    if (sItem.GetUserHilite() == nValue)
        return;
    sItem.SetUserHilite(nValue);
    sLine.OnUserHiliteChanged(*this);
}

const TextItem* WordInLine::GetArticleText() const {
    return sItem.IsText() && !IsFlaggedWord() ? static_cast<const TextItem*>(&sItem) : nullptr;
}
