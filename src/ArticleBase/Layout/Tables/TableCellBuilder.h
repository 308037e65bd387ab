#pragma once

#include "ArticleBase/Layout/Tables/TableWidth.h"

#include <cstdint>

class DisplayableItem;
class FormatItem;

/// Measures the content of a table cell while it is recorded. The measures leave out the padding.
class TableCellBuilder {
public:
    explicit TableCellBuilder(TableWidth _sWidth)
        : sWidth(_sWidth), nMinimumWidth(_sWidth.GetPixels()) {}

    void MeasureItem(const DisplayableItem& sItem);
    /// A format that ends the line, as a line break or a list item does, ends the run as well. The
    /// items still count side by side for the maximum.
    void MeasureFormat(const FormatItem& sFormat);

    /// The longest run that can't be broken, and at least a fixed width.
    [[nodiscard]] int32_t GetMinimumWidth() const { return nMinimumWidth; }
    /// A fixed width, or else all the items side by side.
    [[nodiscard]] int32_t GetMaximumWidth() const {
        return sWidth.GetPixels() > 0 ? sWidth.GetPixels() : nLineWidth;
    }
    [[nodiscard]] int32_t GetPercent() const { return sWidth.GetPercent(); }

private:
    TableWidth sWidth;
    int32_t nMinimumWidth;
    int32_t nRunWidth = 0;
    int32_t nLineWidth = 0;
    bool bHeadingBreak = false; ///< Whether the line ends with the heading that is open.
};
