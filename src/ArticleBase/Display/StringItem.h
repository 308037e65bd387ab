#pragma once

#include "ArticleBase/Display/TextItem.h"
#include "ArticleBase/Foundation/CharRange.h"

#include <string_view>

/// A stretch of the article's text in one look. It shares the text buffer and never copies its
/// characters.
class StringItem : public SimpleTextItem {
public:
    StringItem(const CharRange& _sCharRange, const DisplayInfo& _sDisplayInfo,
               Viewport* _psViewport)
        : SimpleTextItem(_sDisplayInfo, _psViewport), sCharRange(_sCharRange) {}

    void Display(const _POINT& sAt) override { DisplayText(sAt); }
    [[nodiscard]] uint16_t GetLeftSpacing() const override;
    [[nodiscard]] uint16_t GetRightSpacing() const override;
    [[nodiscard]] uint16_t GetOverhang() const override;
    [[nodiscard]] ItemType GetType() const override { return ItemType::STRING; }
    [[nodiscard]] ItemCategory GetCategory() const final { return ItemCategory::STRING; }
    bool Copy() override;

    bool AppendText(std::string& sText) const override;
    [[nodiscard]] bool ContainsTextOffset(uint32_t nOffset) const override;
    [[nodiscard]] std::optional<uint32_t> GetTextStartOffset() const override;
    [[nodiscard]] std::optional<uint32_t> GetTextEndOffset() const override;

    void DisplayText(const _POINT& sAt) const;

    [[nodiscard]] const CharRange& GetCharRange() const { return sCharRange; }
    /// The bytes to draw in the item's font. They move when the text buffer grows.
    [[nodiscard]] std::string_view GetChars() const { return sCharRange.GetText(); }
    /// One TextStat byte for each character of an item that holds several words; otherwise empty.
    [[nodiscard]] virtual std::string_view GetFlags() const { return {}; }

    /// Takes in the characters up to the end of sNext. False when they lie in another buffer.
    bool ExtendTo(const StringItem& sNext);

protected:
    [[nodiscard]] ItemSize Measure() const override;

private:
    CharRange sCharRange;
};

class _Word final : public StringItem {
public:
    using StringItem::StringItem;

    [[nodiscard]] ItemType GetType() const override { return ItemType::WORD; }
};

class WhiteSpace final : public StringItem {
public:
    using StringItem::StringItem;

    [[nodiscard]] ItemType GetType() const override { return ItemType::WHITE_SPACE; }
    [[nodiscard]] bool IsBreakOpportunity() const override { return true; }
    [[nodiscard]] bool IsWhiteSpace() const override { return true; }
};

/// A run of characters that are neither word nor blank. A line may break at a hyphen.
class Punctuation final : public StringItem {
public:
    Punctuation(const CharRange& _sCharRange, const DisplayInfo& _sDisplayInfo,
                Viewport* _psViewport, bool _bHyphen)
        : StringItem(_sCharRange, _sDisplayInfo, _psViewport), bHyphen(_bHyphen) {}

    [[nodiscard]] ItemType GetType() const override { return ItemType::PUNCTUATION; }
    [[nodiscard]] bool IsBreakOpportunity() const override { return bHyphen; }

private:
    bool bHyphen;
};

/// Several whole words, cut to fit the rest of a line.
class LongStringItem final : public StringItem {
public:
    /// _sFlags may start anywhere in its buffer.
    LongStringItem(const CharRange& _sCharRange, const DisplayInfo& _sDisplayInfo,
                   Viewport* _psViewport, const CharRange& _sFlags)
        : StringItem(_sCharRange, _sDisplayInfo, _psViewport), sFlags(_sFlags) {}

    [[nodiscard]] bool IsBreakOpportunity() const override { return true; }
    [[nodiscard]] std::string_view GetFlags() const override { return sFlags.GetText(); }

private:
    CharRange sFlags;
};

/// The marker of a list item.
class Bullet final : public StringItem {
public:
    using StringItem::StringItem;

    [[nodiscard]] ItemType GetType() const override { return ItemType::BULLET; }
};

/// What lies between two words of a GroupedTextItem.
class Filler final : public StringItem {
public:
    using StringItem::StringItem;

    [[nodiscard]] ItemType GetType() const override { return ItemType::FILLER; }
    [[nodiscard]] bool IsBreakOpportunity() const override { return true; }
};
