#pragma once

#include "ArticleBase/Display/DisplayInfo.h"
#include "ArticleBase/Display/DisplayableItem.h"

#include <cstdint>
#include <optional>
#include <string>

class Viewport;

/// Characters of an article with their look. The item measures itself once, through a viewport that
/// must outlive it.
///
/// Text offsets are indices into the text buffer of the converter that made the item.
class TextItem : public DisplayableItem {
public:
    /// The ascent or descent of a font that the viewport doesn't know.
    static constexpr uint16_t UNKNOWN_METRIC = 0xFFFF;

    void Display(const _POINT& /*sAt*/) override {}
    void Erase(const _POINT& sAt) override;
    [[nodiscard]] bool IsNonText() const override { return false; }
    [[nodiscard]] ItemSize GetSize() const final {
        if (!bSizeValid) {
            sSize = Measure();
            bSizeValid = true;
        }
        return sSize;
    }
    [[nodiscard]] uint32_t GetWidth() const final { return GetSize().cx; }
    [[nodiscard]] bool IsText() const final { return true; }
    [[nodiscard]] bool IsBreakOpportunity() const override { return false; }

    [[nodiscard]] virtual uint16_t GetAscent() const { return UNKNOWN_METRIC; }
    [[nodiscard]] virtual uint16_t GetDescent() const { return UNKNOWN_METRIC; }
    /// Ascent and descent that are safe to build a line on: text in an unknown font stands on the
    /// baseline.
    [[nodiscard]] VerticalMetrics GetVerticalMetrics() const;

    [[nodiscard]] bool IsSearchHit() const {
        return sDisplayInfo.GetModifiers().Contains(ModifierSet::HILITE);
    }

    /// Appends the text as it is displayed, with named characters spelled out.
    virtual bool AppendText(std::string& /*sText*/) const { return false; }

    [[nodiscard]] virtual bool ContainsTextOffset(uint32_t /*nOffset*/) const { return false; }
    /// The offset of the first character; none for an item without characters.
    [[nodiscard]] virtual std::optional<uint32_t> GetTextStartOffset() const {
        return std::nullopt;
    }
    /// The offset of the last character.
    [[nodiscard]] virtual std::optional<uint32_t> GetTextEndOffset() const { return std::nullopt; }

    [[nodiscard]] const DisplayInfo& GetDisplayInfo() const { return sDisplayInfo; }
    [[nodiscard]] Viewport* GetViewport() const { return psViewport; }
    /// Keeps the font, and resets the colour to black.
    void AddModifier(ModifierSet::Modifier eModifier);

protected:
    TextItem(const DisplayInfo& _sDisplayInfo, Viewport* _psViewport)
        : sDisplayInfo(_sDisplayInfo), psViewport(_psViewport) {}

    [[nodiscard]] virtual ItemSize Measure() const { return {}; }
    /// For an item whose text has grown.
    void InvalidateSize() { bSizeValid = false; }
    void SetDisplayInfo(const DisplayInfo& sInfo) { sDisplayInfo = sInfo; }

private:
    mutable bool bSizeValid = false;
    DisplayInfo sDisplayInfo;
    Viewport* psViewport;
    mutable ItemSize sSize;
};

/// Text in a single font.
class SimpleTextItem : public TextItem {
public:
    [[nodiscard]] uint16_t GetAscent() const final { return GetFontMetrics().nAscent; }
    [[nodiscard]] uint16_t GetDescent() const final { return GetFontMetrics().nDescent; }

protected:
    using TextItem::TextItem;

private:
    [[nodiscard]] VerticalMetrics GetFontMetrics() const;

    mutable VerticalMetrics sMetrics{UNKNOWN_METRIC, UNKNOWN_METRIC};
};
