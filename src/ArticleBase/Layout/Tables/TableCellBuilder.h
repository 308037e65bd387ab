#pragma once

#include "ArticleBase/Foundation/ArtAlloc.h"
#include "ArticleBase/Layout/Tables/TableWidth.h"

#include <algorithm>
#include <cstdint>

class DisplayableItem;
class FormatItem;
class Viewport;

/// Measures the content of a table cell while it is recorded. The measures leave out the padding,
/// and count what the cell's lists and quotes indent its lines by, as its layout will.
class TableCellBuilder {
public:
    explicit TableCellBuilder(TableWidth _sWidth);
    ~TableCellBuilder();
    TableCellBuilder(const TableCellBuilder&) = delete;
    TableCellBuilder& operator=(const TableCellBuilder&) = delete;

    void MeasureItem(const DisplayableItem& sItem);
    /// A format that ends the line, as a line break or a list item does, ends the run as well. The
    /// items still count side by side for the maximum. Lists and quotes measure their indents on
    /// the cell's surface.
    void MeasureFormat(const FormatItem& sFormat, Viewport& sSurface);

    /// The longest run that can't be broken, from where its line starts, and at least a fixed
    /// width.
    [[nodiscard]] int32_t GetMinimumWidth() const { return nMinimumWidth; }
    /// A fixed width, or else all the items side by side, and at least every line from where it
    /// starts.
    [[nodiscard]] int32_t GetMaximumWidth() const {
        return sWidth.GetPixels() > 0 ? sWidth.GetPixels() : std::max(nLineWidth, nWidestLine);
    }
    [[nodiscard]] int32_t GetPercent() const { return sWidth.GetPercent(); }

private:
    class Indenting;

    /// Where lines start, once the cell has a list or a quote: what the indents make of them.
    void UpdateIndent(const FormatItem& sFormat, Viewport& sSurface);

    TableWidth sWidth;
    int32_t nMinimumWidth;
    int32_t nRunWidth = 0;
    int32_t nLineWidth = 0;
    bool bHeadingBreak = false; ///< Whether the line ends with the heading that is open.

    ArtPtr<Indenting> psIndenting;
    /// Where the lines start, where the current one and its run start, and how wide its items are.
    int32_t nIndent = 0;
    int32_t nLineStart = 0;
    int32_t nRunStart = 0;
    int32_t nLineItems = 0;
    int32_t nWidestLine = 0;
    bool bRunHasText = false;
    /// How far the first line of the current list item moves right to stand clear of its marker.
    int32_t nLead = 0;
};
