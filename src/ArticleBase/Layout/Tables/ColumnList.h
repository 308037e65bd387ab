#pragma once

#include "ArticleBase/Layout/Tables/TableGrid.h"

#include <cstdint>
#include <vector>

/// What the cells of one column ask for, padding included, and the width that it is given.
struct TableColumn {
    int32_t nMinimumWidth = 0;
    int32_t nMaximumWidth = 0;
    int32_t nPercent = 0;
    int32_t nWidth = 0;

    /// How much wider the column would still like to be.
    [[nodiscard]] int32_t GetSlack() const {
        return nPercent == 0 && nMaximumWidth > nWidth ? nMaximumWidth - nWidth : 0;
    }
};

/// Decides the widths of a table's columns. Its totals leave out the spacing and the border.
class ColumnList {
public:
    /// _nPadding is that of the grid's empty cells.
    ColumnList(const TableGrid& _sGrid, int32_t _nSpacing, int32_t _nPadding);

    /// The least total at which every column has its minimum and its percentage.
    [[nodiscard]] int64_t GetMinimumTotal() const;
    /// The same for the maximums: the total at which no line has to wrap.
    [[nodiscard]] int64_t GetMaximumTotal() const;

    /// The columns' widths in a table with this total. No column gets less than its minimum.
    [[nodiscard]] std::vector<int32_t> ShareOut(int32_t nTotal);

private:
    using Measure = int32_t TableColumn::*;

    void MeasureColumns(const TableGrid& sGrid, int32_t nPadding);
    void WidenUnderSpan(const TableGrid::Placement& sPlacement, int32_t nSpacing);
    [[nodiscard]] int64_t GetTotalFor(Measure pnMeasure) const;
    void TakeBack(int64_t nExcess);

    // Each of these answers, or takes, what is still left of the total.
    int64_t GiveMinimumsAndPercentages(int32_t nTotal);
    int64_t GrowTowardMaximums(int64_t nRest);
    void SpreadSurplus(int64_t nRest);

    std::vector<TableColumn> asColumns;
};
