#pragma once

#include "ArticleBase/Display/StringItem.h"
#include "ArticleBase/Foundation/ArtAlloc.h"

/// A word, or a run of blanks or punctuation, whose look changes in the middle. It is laid out as
/// one item, with its parts side by side on one baseline. There is no limit to the number of parts.
class ComplexString : public TextItem {
public:
    /// A ComplexWord, ComplexWhiteSpace or ComplexPunctuation, as suits the first part.
    [[nodiscard]] static ArtPtr<ComplexString> Make(ArtPtr<StringItem> psFirstPart);

    explicit ComplexString(ArtPtr<StringItem> _psFirstPart);

    /// The type of the parts that this class combines.
    [[nodiscard]] virtual ItemType GetPartType() const = 0;

    /// A part that looks like the last one is joined to it. A link, highlight or search hit spreads
    /// to the whole.
    void AppendStringItem(ArtPtr<StringItem> psPart);
    /// Gives up the only part. Null, with nothing changed, unless there is exactly one.
    [[nodiscard]] ArtPtr<StringItem> DetachSinglePart();
    void MarkSearchHit();
    [[nodiscard]] const ArtPointerVector<StringItem>& GetParts() const { return apsParts; }

    void Display(const _POINT& sAt) override;
    [[nodiscard]] bool IsNonText() const override { return apsParts.empty(); }
    [[nodiscard]] ItemType GetType() const override { return ItemType::COMPLEX_STRING; }
    [[nodiscard]] ItemCategory GetCategory() const final { return ItemCategory::COMPLEX; }
    void Select() override;
    void Unselect() override;
    void SetUserHilite(uint32_t nValue) override;
    void ClearUserHilite() override;
    bool Copy() override;

    [[nodiscard]] uint16_t GetAscent() const override { return GetTallestMetrics().nAscent; }
    [[nodiscard]] uint16_t GetDescent() const override { return GetTallestMetrics().nDescent; }
    bool AppendText(std::string& sText) const override;
    [[nodiscard]] bool ContainsTextOffset(uint32_t nOffset) const override;
    [[nodiscard]] std::optional<uint32_t> GetTextStartOffset() const override;
    [[nodiscard]] std::optional<uint32_t> GetTextEndOffset() const override;

protected:
    [[nodiscard]] ItemSize Measure() const override;

private:
    [[nodiscard]] VerticalMetrics GetTallestMetrics() const;

    ArtPointerVector<StringItem> apsParts;
};

class ComplexWord final : public ComplexString {
public:
    using ComplexString::ComplexString;

    [[nodiscard]] ItemType GetType() const override { return ItemType::COMPLEX_WORD; }
    [[nodiscard]] ItemType GetPartType() const override { return ItemType::WORD; }
};

class ComplexWhiteSpace final : public ComplexString {
public:
    using ComplexString::ComplexString;

    [[nodiscard]] ItemType GetType() const override { return ItemType::COMPLEX_WHITE_SPACE; }
    [[nodiscard]] ItemType GetPartType() const override { return ItemType::WHITE_SPACE; }
    [[nodiscard]] bool IsBreakOpportunity() const override { return true; }
    [[nodiscard]] bool IsWhiteSpace() const override { return true; }
};

class ComplexPunctuation final : public ComplexString {
public:
    using ComplexString::ComplexString;

    [[nodiscard]] ItemType GetType() const override { return ItemType::COMPLEX_PUNCTUATION; }
    [[nodiscard]] ItemType GetPartType() const override { return ItemType::PUNCTUATION; }
};
