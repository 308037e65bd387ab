#pragma once

#include "ArticleBase/Display/DisplayableItem.h"
#include "ArticleBase/Foundation/ArtAlloc.h"

#include <cstdint>
#include <optional>
#include <string>

class AvLine;
class TextItem;

/// A word, the gap between two words or a picture, at its place in a line. It stands for its item
/// in hit tests, selections and highlights, and tells the line when these change.
class WordInLine final : public DisplayableItem {
public:
    /// For an item of the line itself.
    WordInLine(DisplayableItem& _sItem, AvLine& _sLine, _POINT _sOrigin, uint32_t _nWordIndex);
    /// For a piece cut from a grouped run.
    WordInLine(ArtPtr<DisplayableItem> _psPiece, AvLine& _sLine, _POINT _sOrigin,
               uint32_t _nWordIndex);

    [[nodiscard]] DisplayableItem& GetItem() const { return sItem; }
    [[nodiscard]] AvLine& GetLine() const { return sLine; }
    [[nodiscard]] uint32_t GetWordIndex() const { return nWordIndex; }

    /// Both relative to the line.
    [[nodiscard]] _POINT GetOrigin() const { return sOrigin; }
    [[nodiscard]] RECTANGLE GetBounds() const { return sItem.GetRectAt(sOrigin); }

    /// sLineAt is where the line's top-left corner is shown.
    void DrawAt(const _POINT& sLineAt) { Display(sLineAt + sOrigin); }
    void EraseAt(const _POINT& sLineAt) { Erase(sLineAt + sOrigin); }

    /// Reading order, for words of one cell.
    [[nodiscard]] bool IsSameWord(const WordInLine& sOther) const { return this == &sOther; }
    [[nodiscard]] bool IsBefore(const WordInLine& sOther) const;
    [[nodiscard]] bool IsAfter(const WordInLine& sOther) const { return sOther.IsBefore(*this); }

    /// Where the word's characters lie in the text of its section. A picture and the layout's own
    /// blank have no such place.
    [[nodiscard]] bool ContainsTextOffset(uint32_t nOffset) const;
    [[nodiscard]] std::optional<uint32_t> GetTextStartOffset() const;
    [[nodiscard]] std::optional<uint32_t> GetTextEndOffset() const;

    /// The characters as displayed; empty for a picture.
    [[nodiscard]] std::string GetText() const;

    /// Whether this is the blank that the layout made for the line between two paragraphs.
    [[nodiscard]] bool IsFlaggedWord() const;

    void Display(const _POINT& sAt) override { sItem.Display(sAt); }
    void Erase(const _POINT& sAt) override { sItem.Erase(sAt); }
    [[nodiscard]] ItemSize GetSize() const override { return sItem.GetSize(); }
    [[nodiscard]] ItemType GetType() const override { return ItemType::WORD_IN_LINE; }
    void Select() override;
    void Unselect() override;
    [[nodiscard]] bool IsSelected() const override { return sItem.IsSelected(); }
    void SetUserHilite(uint32_t nValue) override;
    void ClearUserHilite() override { SetUserHilite(NO_USER_HILITE); }
    [[nodiscard]] bool HasUserHilite() const override { return sItem.HasUserHilite(); }
    [[nodiscard]] uint32_t GetUserHilite() const override { return sItem.GetUserHilite(); }
    bool Copy() override { return sItem.Copy(); }

private:
    /// Null for a picture and for the layout's own blank.
    [[nodiscard]] const TextItem* GetArticleText() const;

    DisplayableItem& sItem;
    ArtPtr<DisplayableItem> psOwnedItem;
    AvLine& sLine;
    _POINT sOrigin;
    uint32_t nWordIndex;
};
