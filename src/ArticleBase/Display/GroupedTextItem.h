#pragma once

#include "ArticleBase/Display/StringItem.h"
#include "ArticleBase/Foundation/ArtAlloc.h"
#include "ArticleBase/Foundation/BitStream.h"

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
    /// Closes the group: nothing more can be appended.
    void FreezeWordBits();
    /// After this the group gives no more pieces.
    void FreeWordBits();

    /// The first piece, a _Word or a Filler, with its offset from the group's left edge. Null for
    /// an empty group.
    [[nodiscard]] ArtPtr<StringItem> StartSplit(uint32_t& nX);
    /// Null after the last piece.
    [[nodiscard]] ArtPtr<StringItem> NextPiece(uint32_t& nX);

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
    /// Room for the word bits of an ordinary line.
    static constexpr uint32_t FIRST_WORD_BYTES = 15;
    static constexpr uint32_t SPLIT_DONE = UINT32_MAX;

    [[nodiscard]] ItemSize Measure() const override;

    [[nodiscard]] bool CanJoin(const StringItem& sItem) const;
    void WriteWordBits(const StringItem& sItem);

    std::optional<CharRange> sCharRange;
    /// One bit for each character: set in a word, clear between words.
    BitStream sWordBits{FIRST_WORD_BYTES};
    /// Where the next piece starts: characters from the group's first, and pixels from its left
    /// edge.
    uint32_t nSplitOffset = SPLIT_DONE;
    uint32_t nSplitX = 0;
};
