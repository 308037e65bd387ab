#pragma once

#include "ArticleBase/Display/ItemHolder.h"
#include "ArticleBase/Foundation/ArtAlloc.h"
#include "ArticleBase/Layout/AvLine.h"
#include "ArticleBase/Layout/WordInLine.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

class GroupedTextItem;
class StringItem;

/// A line of text and inline pictures. It joins neighbouring strings of one look into grouped
/// runs, and cuts these into words again only when a word is asked for.
class TextLine final : public AvLine, public ItemHolder {
public:
    explicit TextLine(Viewport* _psViewport);
    ~TextLine() override;

    /// Adds an item at the right end.
    void AddItem(ArtPtr<DisplayableItem> psItem);
    /// As AddItem, but the item stays as it is and joins no run.
    void AppendUngroupedItem(ArtPtr<DisplayableItem> psItem);
    /// The width of what has been added so far.
    [[nodiscard]] int64_t GetCurrentWidth() const { return sSize.cx + nOpenGroupWidth; }
    /// Settles the size. Nothing is added afterwards, and no word is asked for before.
    void FinishLine();

    /// Italic glyphs reach into their neighbours, so such a line is best redrawn whole.
    [[nodiscard]] bool HasItalicText() const { return bHasItalic; }
    /// Whether the reader has changed a highlight since the line was laid out.
    [[nodiscard]] bool HasChangedUserHilites() const { return bUserHilitesChanged; }
    void OnUserHilitesStored() { bUserHilitesChanged = false; }

    /// The characters as displayed.
    [[nodiscard]] std::string GetText() const;

    /// Offsets count in the text of the line's section, of which a paragraph break has no part.
    [[nodiscard]] bool ContainsTextOffset(uint32_t nOffset) const;
    [[nodiscard]] std::optional<uint32_t> GetFirstTextOffset() const;
    [[nodiscard]] WordInLine* FindWordContainingOffset(uint32_t nOffset);

    /// From left to right. They are made by the first call and live as long as the line.
    [[nodiscard]] std::span<const ArtPtr<WordInLine>> GetWords();
    [[nodiscard]] WordInLine* GetWordByIndex(size_t nIndex);

    [[nodiscard]] WordInLine* GetWordAt(int32_t nX) override;
    [[nodiscard]] WordInLine* GetNearestWordAt(int32_t nX) override;
    [[nodiscard]] WordInLine* GetFirstWord() override;
    [[nodiscard]] WordInLine* GetLastWord() override;
    [[nodiscard]] WordInLine* GetWordBefore(const WordInLine& sWord) override;
    [[nodiscard]] WordInLine* GetWordAfter(const WordInLine& sWord) override;
    [[nodiscard]] bool IsEmpty() const override { return apsItems.empty() && !psOpenGroup; }
    void OnWordMarked() override;
    void OnWordUnmarked() override;
    void OnUserHiliteChanged(const WordInLine& sWord) override;
    void UnmarkAllWords() override;
    [[nodiscard]] bool HasSearchHit() const override { return bHasSearchHit; }

    void Display(const _POINT& sAt) override;
    void Update() override;
    [[nodiscard]] ItemType GetType() const override { return ItemType::TEXT_LINE; }
    [[nodiscard]] bool IsSelected() const override { return nWordsMarkedCount > 0; }
    [[nodiscard]] bool HasUserHilite() const override;
    [[nodiscard]] DisplayableItem* FindItemAt(const _POINT& sPoint) override;
    void SetContainer(ItemHolder* psHolder) override { psContainer = psHolder; }
    void InvalidateItem(DisplayableItem& sItem, const RECTANGLE& sRect) override;

private:
    void AddToGroup(const StringItem& sString);
    void CloseGroup();

    /// Calls Visit with each item and its top-left corner in the line.
    template <class Visitor>
    void ForEachItem(Visitor Visit) const;
    [[nodiscard]] int32_t GetTopOf(const DisplayableItem& sItem) const;

    void BuildWordList();
    void DisplayWords(const _POINT& sAt);
    void UpdateUserHiliteState();

    ArtPointerVector<DisplayableItem> apsItems;
    ArtPointerVector<WordInLine> apsWords;
    ArtPtr<GroupedTextItem> psOpenGroup;
    ItemHolder* psContainer = nullptr;
    /// The sum of its parts and the overhang that they leave out. It is measured when it closes.
    int64_t nOpenGroupWidth = 0;
    uint32_t nWordsMarkedCount = 0;
    uint16_t nMaxAscent = 0;
    uint16_t nMaxDescent = 0;
    UserHiliteState eUserHiliteState = UserHiliteState::NOT_USER_HILITED;
    bool bHasItalic = false;
    bool bHasSearchHit = false;
    bool bUserHilitesChanged = false;
};
