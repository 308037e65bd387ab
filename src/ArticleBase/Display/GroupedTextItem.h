#pragma once

#include "ArticleBase/Display/StringItem.h"
#include "ArticleBase/Foundation/ArtAlloc.h"

#include <string>

/// Consecutive string items of one look, joined so that a line measures and draws them in one go.
/// The group remembers which characters belong to words, and can cut itself back into words and
/// fillers for selecting and copying.
class GroupedTextItem final : public SimpleTextItem {
public:
    explicit GroupedTextItem(Viewport* _psViewport) : SimpleTextItem(DisplayInfo(), _psViewport) {}

    /// Takes in the item's characters, if they follow the group's directly and have the same look,
    /// link and highlight. An empty group takes any item. The item stays the caller's.
    bool Append(const StringItem& sItem);
    /// Gives back spare room, once nothing more will be appended.
    void FreezeWordBits();
    /// After this the group can no longer be split.
    void FreeWordBits();

    /// The first piece, a _Word or a Filler, with its offset from the group's left edge. Null for
    /// an empty group.
    [[nodiscard]] ArtPtr<StringItem> StartSplit(uint32_t& nX);
    /// Null after the last piece.
    [[nodiscard]] ArtPtr<StringItem> NextPiece(uint32_t& nX);
    /// Whether a word is among the pieces still to come.
    [[nodiscard]] bool HasWordAhead() const;

    /// Null for an empty group.
    [[nodiscard]] const CharRange* GetCharRange() const {
        return sCharRange ? &*sCharRange : nullptr;
    }
    /// The bytes to draw in the group's font. They move when the text buffer grows.
    [[nodiscard]] std::string_view GetChars() const {
        return sCharRange ? sCharRange->GetText() : std::string_view();
    }

    void Display(const _POINT& sAt) override;
    [[nodiscard]] ItemType GetType() const override { return ItemType::GROUPED_TEXT; }
    bool AppendText(std::string& sText) const override;
    [[nodiscard]] bool ContainsTextOffset(uint32_t nOffset) const override;
    [[nodiscard]] std::optional<uint32_t> GetTextStartOffset() const override;
    [[nodiscard]] std::optional<uint32_t> GetTextEndOffset() const override;

private:
    [[nodiscard]] ItemSize Measure() const override;

    std::optional<CharRange> sCharRange;
};
