/*
 * A line is filled item by item, then placed, drawn and searched. Neighbouring strings are merged
 * into one open group, which FinishLine closes, so that a line usually consists of few items.
 * Words are split out of the groups when something first asks for them, and the list is then kept,
 * so the line must be complete by that time. Drawing goes by the items while all words look alike,
 * and word by word while their marks or highlights differ.
 */
#include "ArticleBase/Layout/TextLine.h"

#include "ArticleBase/Display/GroupedTextItem.h"
#include "ArticleBase/Display/Viewport.h"
#include "HostLibs/Settings/ZProf.h"
#include "Platform/Assert.h"

#include <algorithm>
#include <utility>

namespace {

/// Enough for plain text around one phrase in another look.
constexpr size_t USUAL_NUMBER_OF_ITEMS = 3;

/// A developer's aid that frames every word.
bool ShowsWordBoundaries() {
    // The setting is read at the first call and then kept, so a later change has no effect while
    // the program runs.
    static const bool bShow = ZProf().GetBool("Article", "ShowWordBoundaries", false);
    return bShow;
}

const TextItem* AsText(const DisplayableItem& sItem) {
    return sItem.IsText() ? static_cast<const TextItem*>(&sItem) : nullptr;
}

} // namespace

TextLine::TextLine(Viewport* _psViewport) : AvLine(_psViewport) {}

TextLine::~TextLine() = default;

// Filling

void TextLine::AddItem(ArtPtr<DisplayableItem> psItem) {
    if (psItem->GetCategory() == ItemCategory::STRING) {
        // The string itself goes away on return, so the group must not hold on to its address.
        AddToGroup(static_cast<const StringItem&>(*psItem));
        return;
    }
    // What was gathered so far stands to the left of this item, so it has to enter the list first.
    CloseGroup();
    AppendUngroupedItem(std::move(psItem));
}

void TextLine::AppendUngroupedItem(ArtPtr<DisplayableItem> psItem) {
    sSize.cx = SaturatingAdd(sSize.cx, psItem->GetWidth());
    if (const TextItem* psText = AsText(*psItem)) {
        // Ascent and descent are tracked apart because the texts share a baseline. Texts of 12
        // above and 3 below, and of 9 above and 5 below, need a height of 17, though neither is
        // taller than 15.
        const VerticalMetrics sMetrics = psText->GetVerticalMetrics();
        nMaxAscent = std::max(nMaxAscent, sMetrics.nAscent);
        nMaxDescent = std::max(nMaxDescent, sMetrics.nDescent);
        sSize.cy = std::max<uint32_t>(sSize.cy, nMaxAscent + nMaxDescent);
        bHasItalic |= psText->GetDisplayInfo().GetModifiers().Contains(ModifierSet::ITALIC);
        bHasSearchHit |= psText->IsSearchHit();
    } else {
        sSize.cy = std::max(sSize.cy, psItem->GetHeight());
        psItem->SetContainer(this);
    }
    if (apsItems.empty())
        apsItems.reserve(USUAL_NUMBER_OF_ITEMS);
    apsItems.push_back(std::move(psItem));
}

void TextLine::FinishLine() {
    // The last group must be in the list before the items are asked for highlights. Without a
    // highlight the words are not split here.
    CloseGroup();
    if (std::ranges::any_of(apsItems, &DisplayableItem::HasUserHilite))
        UpdateUserHiliteState();
}

void TextLine::AddToGroup(const StringItem& sString) {
    if (!psOpenGroup || !psOpenGroup->Append(sString)) {
        CloseGroup();
        psOpenGroup = ArtNew<GroupedTextItem>(psViewport);
        psOpenGroup->Append(sString);
        nOpenGroupWidth = sString.GetOverhang();
    }
    // Counted apart, because sSize takes in the group's width only when the group is closed.
    nOpenGroupWidth += sString.GetWidth();
}

void TextLine::CloseGroup() {
    if (!psOpenGroup)
        return;
    psOpenGroup->FreezeWordBits();
    nOpenGroupWidth = 0;
    AppendUngroupedItem(std::move(psOpenGroup));
}

// Placing and drawing

template <class Visitor>
void TextLine::ForEachItem(Visitor Visit) const {
    // Positions are not stored but summed up from the widths, so an item whose width changes moves
    // those to its right.
    int32_t nX = 0;
    for (const auto& psItem : apsItems) {
        Visit(*psItem, _POINT{nX, GetTopOf(*psItem)});
        nX = SaturatingAdd(nX, psItem->GetWidth());
    }
}

// Pictures are centred in the line, and so is the text as a whole, on its one baseline.
int32_t TextLine::GetTopOf(const DisplayableItem& sItem) const {
    const TextItem* psText = AsText(sItem);
    // The unsigned subtraction relies on the line being at least as high as each item, which
    // AppendUngroupedItem sees to when the item is added.
    if (!psText)
        return static_cast<int32_t>((sSize.cy - sItem.GetHeight()) / 2);
    const int64_t nBaseline = (int64_t{sSize.cy} + nMaxAscent - nMaxDescent) / 2;
    return SaturatingSubtract(nBaseline, psText->GetVerticalMetrics().nAscent);
}

void TextLine::Display(const _POINT& sAt) {
    const bool bPartlyMarked = nWordsMarkedCount > 0 && nWordsMarkedCount < apsWords.size();
    if (bPartlyMarked || eUserHiliteState == UserHiliteState::PARTLY_USER_HILITED ||
        ShowsWordBoundaries()) {
        DisplayWords(sAt);
        return;
    }
    ForEachItem([&](DisplayableItem& sItem, _POINT sInLine) { sItem.Display(sAt + sInLine); });
}

void TextLine::DisplayWords(const _POINT& sAt) {
    for (const auto& psWord : GetWords()) {
        psWord->DrawAt(sAt);
        if (ShowsWordBoundaries())
            psViewport->DrawFrame(psWord->GetBounds().MovedBy(sAt), ZColor(0, 0, 0), 1);
    }
}

void TextLine::Update() {
    for (const auto& psItem : apsItems)
        psItem->Update();
}

void TextLine::InvalidateItem(DisplayableItem& sItem, const RECTANGLE& sRect) {
    ForEachItem([&](const DisplayableItem& sOwnItem, _POINT sInLine) {
        if (&sOwnItem == &sItem && psContainer)
            psContainer->InvalidateItem(*this, sRect.MovedBy(sInLine));
    });
}

// Text

std::string TextLine::GetText() const {
    std::string sText;
    for (const auto& psItem : apsItems) {
        if (const TextItem* psText = AsText(*psItem))
            psText->AppendText(sText);
    }
    return sText;
}

bool TextLine::ContainsTextOffset(uint32_t nOffset) const {
    return !IsParagraphBreak() && std::ranges::any_of(apsItems, [&](const auto& psItem) {
        const TextItem* psText = AsText(*psItem);
        return psText && psText->ContainsTextOffset(nOffset);
    });
}

std::optional<uint32_t> TextLine::GetFirstTextOffset() const {
    // Pictures in front of the first text are passed over.
    const auto ppsText = std::ranges::find_if(apsItems, &DisplayableItem::IsText);
    if (IsParagraphBreak() || ppsText == apsItems.end())
        return std::nullopt;
    return static_cast<const TextItem&>(**ppsText).GetTextStartOffset();
}

// Words

std::span<const ArtPtr<WordInLine>> TextLine::GetWords() {
    // An empty list means not built yet. Items added after the words were built would be missing
    // from it.
    if (apsWords.empty())
        BuildWordList();
    return apsWords;
}

void TextLine::BuildWordList() {
    // Read before the word is appended, so a word's index is its position in the list.
    // GetWordBefore and GetWordAfter rely on that.
    const auto NextIndex = [this] { return static_cast<uint32_t>(apsWords.size()); };
    ForEachItem([&](DisplayableItem& sItem, _POINT sInLine) {
        // Any item but a group is one word as a whole, and that word refers to the line's own
        // item. A group is cut into pieces, which the words own.
        if (sItem.GetType() != ItemType::GROUPED_TEXT) {
            apsWords.push_back(ArtNew<WordInLine>(sItem, *this, sInLine, NextIndex()));
            return;
        }
        auto& sGroup = static_cast<GroupedTextItem&>(sItem);
        uint32_t nX = 0;
        for (auto psPiece = sGroup.StartSplit(nX); psPiece; psPiece = sGroup.NextPiece(nX)) {
            const _POINT sOrigin{SaturatingAdd(sInLine.X, nX), sInLine.Y};
            apsWords.push_back(ArtNew<WordInLine>(std::move(psPiece), *this, sOrigin, NextIndex()));
        }
        sGroup.FreeWordBits();
    });
}

WordInLine* TextLine::GetWordByIndex(size_t nIndex) {
    // GetWords has to come first, since it may have to build the list that is then indexed.
    return nIndex < GetWords().size() ? apsWords[nIndex].get() : nullptr;
}

WordInLine* TextLine::FindWordContainingOffset(uint32_t nOffset) {
    for (const auto& psWord : GetWords()) {
        if (psWord->ContainsTextOffset(nOffset))
            return psWord.get();
    }
    return nullptr;
}

WordInLine* TextLine::GetWordAt(int32_t nX) {
    WordInLine* psWord = GetNearestWordAt(nX);
    const bool bSpans = psWord && psWord->GetBounds().left <= nX && nX <= psWord->GetBounds().right;
    return bSpans ? psWord : nullptr;
}

WordInLine* TextLine::GetNearestWordAt(int32_t nX) {
    WordInLine* psPrevious = nullptr;
    for (const auto& psWord : GetWords()) {
        const RECTANGLE sBounds = psWord->GetBounds();
        if (nX <= sBounds.right) {
            // Between words that span 0 to 30 and 36 to 60, an nX of 32 is nearer to the first,
            // while 33 is equally far from both and goes to the second. Inside a word the
            // right-hand side is 0 or less, so that word wins.
            const bool bPreviousIsNearer =
                psPrevious && nX - psPrevious->GetBounds().right < sBounds.left - nX;
            return bPreviousIsNearer ? psPrevious : psWord.get();
        }
        psPrevious = psWord.get();
    }
    // Right of the last word there is no answer, not even that word.
    return nullptr;
}

WordInLine* TextLine::GetFirstWord() {
    return GetWordByIndex(0);
}

WordInLine* TextLine::GetLastWord() {
    return GetWords().empty() ? nullptr : apsWords.back().get();
}

WordInLine* TextLine::GetWordBefore(const WordInLine& sWord) {
    return sWord.GetWordIndex() == 0 ? nullptr : GetWordByIndex(sWord.GetWordIndex() - 1);
}

WordInLine* TextLine::GetWordAfter(const WordInLine& sWord) {
    return GetWordByIndex(sWord.GetWordIndex() + 1);
}

DisplayableItem* TextLine::FindItemAt(const _POINT& sPoint) {
    // The height within the line plays no part.
    return GetWordAt(sPoint.X);
}

// Selection and highlights. Whenever all words agree, the items take their state over, and the line
// is drawn by its few items again.

void TextLine::OnWordMarked() {
    ART_ASSERT(nWordsMarkedCount < apsWords.size());
    // With five words, the fifth mark selects the items. If one word is then unmarked, the items
    // stay selected, but Display goes by the words until the count reaches 0 or 5 again. The count
    // must therefore change exactly once for each word that changes.
    if (++nWordsMarkedCount == apsWords.size())
        std::ranges::for_each(apsItems, &DisplayableItem::Select);
}

void TextLine::OnWordUnmarked() {
    ART_ASSERT(nWordsMarkedCount > 0);
    if (--nWordsMarkedCount == 0)
        std::ranges::for_each(apsItems, &DisplayableItem::Unselect);
}

void TextLine::UnmarkAllWords() {
    // The list is not built for this, since words that don't exist yet can't be marked.
    std::ranges::for_each(apsWords, &WordInLine::Unselect);
}

bool TextLine::HasUserHilite() const {
    return eUserHiliteState != UserHiliteState::NOT_USER_HILITED;
}

void TextLine::OnUserHiliteChanged(const WordInLine& sWord) {
    bUserHilitesChanged = true;

    // A run is coloured from left to right, so its next word spares most looks at the whole line.
    const WordInLine* psNext = GetWordAfter(sWord);
    // A neighbour that differs proves the line mixed. One that agrees, or none after the last
    // word, proves nothing, so the whole line is compared.
    if (psNext && psNext->GetUserHilite() != sWord.GetUserHilite())
        eUserHiliteState = UserHiliteState::PARTLY_USER_HILITED;
    else
        UpdateUserHiliteState();
}

void TextLine::UpdateUserHiliteState() {
    // A line without words counts as not highlighted.
    const uint32_t nValue = GetWords().empty() ? NO_USER_HILITE : apsWords.front()->GetUserHilite();
    const auto HasValue = [&](const auto& psWord) { return psWord->GetUserHilite() == nValue; };
    // The items keep their old value here, which doesn't show, as a mixed line is drawn by its
    // words.
    if (!std::ranges::all_of(apsWords, HasValue)) {
        eUserHiliteState = UserHiliteState::PARTLY_USER_HILITED;
        return;
    }
    eUserHiliteState = nValue == NO_USER_HILITE ? UserHiliteState::NOT_USER_HILITED
                                                : UserHiliteState::ENTIRELY_USER_HILITED;
    // This also runs for NO_USER_HILITE, so that items drop a highlight they took over earlier.
    for (const auto& psItem : apsItems)
        psItem->SetUserHilite(nValue);
}
