/*
 * Describes tables, rows and cells as three separate tags that hold only what their own markup
 * says. None refers to another, so code that lays out a table must combine them itself. The values
 * are set in the constructors and have no setters.
 */
#pragma once

#include "ArticleBase/Markup/AvTag.h"
#include "ArticleBase/Markup/TagAttributes.h"

#include <cstdint>

class TableTag final : public AvTag {
public:
    static constexpr Kind KIND = TABLE;
    explicit TableTag(const TagAttributes& _sAttributes);

    [[nodiscard]] Align GetAlignment() const { return eAlignment; }
    [[nodiscard]] int32_t GetWidth() const { return sWidth.nValue; }
    // Tells how to read GetWidth: as a percentage when true, as pixels when false. The two have to
    // be used together.
    [[nodiscard]] bool IsWidthPercent() const { return sWidth.bPercent; }
    [[nodiscard]] int32_t GetCellSpacing() const { return nCellSpacing; }
    [[nodiscard]] int32_t GetCellPadding() const { return nCellPadding; }
    [[nodiscard]] int32_t GetBorder() const { return nBorder; }

private:
    Align eAlignment;
    TagWidth sWidth;
    // Spacing, padding and border are clamped to the range from 0 to TagAttributes::MAX_PIXELS.
    int32_t nCellSpacing;
    int32_t nCellPadding;
    int32_t nBorder;
};

class TableRowTag final : public AvTag {
public:
    static constexpr Kind KIND = TR;
    explicit TableRowTag(const TagAttributes& _sAttributes);

    [[nodiscard]] Align GetAlignment() const { return eAlignment; }
    [[nodiscard]] VAlign GetVAlignment() const { return eVAlignment; }

private:
    // An alignment that is none of the known words is held as the zero code of its enum.
    Align eAlignment;
    VAlign eVAlignment;
};

/// TD and TH.
class TableDataTag final : public AvTag {
public:
    static constexpr Kind KIND = TD;
    explicit TableDataTag(const TagAttributes& _sAttributes);

    [[nodiscard]] bool IsHeader() const { return bHeader; }
    [[nodiscard]] bool IsNoWrap() const { return bNoWrap; }
    // Spans lie between 1 and TagAttributes::MAX_SPAN, so a cell covers at least its own place.
    [[nodiscard]] int32_t GetRowSpan() const { return nRowSpan; }
    [[nodiscard]] int32_t GetColSpan() const { return nColSpan; }
    [[nodiscard]] Align GetAlignment() const { return eAlignment; }
    [[nodiscard]] VAlign GetVAlignment() const { return eVAlignment; }
    [[nodiscard]] int32_t GetWidth() const { return sWidth.nValue; }
    [[nodiscard]] bool IsWidthPercent() const { return sWidth.bPercent; }

private:
    bool bHeader;
    bool bNoWrap;
    int32_t nRowSpan;
    int32_t nColSpan;
    Align eAlignment;
    VAlign eVAlignment;
    TagWidth sWidth;
};
