/*
 * Turns what the cells ask for into column widths in two stages. The constructor first gathers
 * minimums, maximums and percentages from the cells that have a column to themselves, then widens
 * columns under spanning cells. ShareOut hands a total down a chain: minimums and percentages come
 * first, columns without a percentage then grow toward their maximums, and what is left is spread
 * among these. Each step adds to nWidth and passes on the rest, so their order matters.
 */
#include "ArticleBase/Layout/Tables/ColumnList.h"

#include "ArticleBase/Layout/Tables/TableCell.h"

#include <algorithm>
#include <functional>

namespace {

constexpr int32_t WHOLE_PERCENT = 100;

template <class Measure>
int64_t Sum(std::span<const TableColumn> asColumns, Measure GetMeasure) {
    int64_t nSum = 0;
    for (const TableColumn& sColumn : asColumns)
        nSum += std::invoke(GetMeasure, sColumn);
    return nSum;
}

/// nAmount in the proportion of nPart to nWhole, rounded; 0 when there is no whole.
int32_t GetShare(int64_t nAmount, int32_t nPart, int64_t nWhole) {
    if (nWhole == 0)
        return 0;
    const double fProportion = nPart / static_cast<double>(nWhole);
    return Saturate<int32_t>(fProportion * static_cast<double>(nAmount) + 0.5);
}

/// The total of which nWidth is nPercent; 0 when no total is.
int64_t GetWholeOf(int64_t nWidth, int32_t nPercent) {
    // Also met when a column claims 100 percent or more: the remaining columns then have no share
    // from which a total could follow.
    if (nPercent <= 0)
        return 0;
    return Saturate<int32_t>(double{WHOLE_PERCENT} / nPercent * static_cast<double>(nWidth));
}

int32_t AddPadding(int32_t nWidth, int32_t nPadding) {
    return SaturatingAdd(nWidth, 2 * int64_t{nPadding});
}

/// What a cell asks of a column that it has to itself.
TableColumn GetDemand(const TableCell& sCell) {
    const TableCellBuilder& sMeasures = sCell.GetMeasures();
    return {.nMinimumWidth = AddPadding(sMeasures.GetMinimumWidth(), sCell.GetCellPadding()),
            .nMaximumWidth = AddPadding(sMeasures.GetMaximumWidth(), sCell.GetCellPadding()),
            .nPercent = sMeasures.GetPercent()};
}

void Raise(TableColumn& sColumn, const TableColumn& sDemand) {
    // Each measure is raised on its own, so a column's minimum and maximum can come from different
    // cells.
    sColumn.nMinimumWidth = std::max(sColumn.nMinimumWidth, sDemand.nMinimumWidth);
    sColumn.nMaximumWidth = std::max(sColumn.nMaximumWidth, sDemand.nMaximumWidth);
    sColumn.nPercent = std::max(sColumn.nPercent, sDemand.nPercent);
}

} // namespace

ColumnList::ColumnList(const TableGrid& _sGrid, int32_t _nSpacing, int32_t _nPadding)
    : asColumns(_sGrid.GetNumberOfColumns()) {
    // Has to come before the spanning cells, which ask only for what these minimums leave
    // uncovered.
    MeasureColumns(_sGrid, _nPadding);
    for (const TableGrid::Placement& sPlacement : _sGrid.GetPlacements()) {
        if (sPlacement.psCell->IsSpanning())
            WidenUnderSpan(sPlacement, _nSpacing);
    }
}

int64_t ColumnList::GetMinimumTotal() const {
    return GetTotalFor(&TableColumn::nMinimumWidth);
}

int64_t ColumnList::GetMaximumTotal() const {
    return GetTotalFor(&TableColumn::nMaximumWidth);
}

std::vector<int32_t> ColumnList::ShareOut(int32_t nTotal) {
    // The first step sets every nWidth anew, so an earlier call with another total leaves no
    // trace.
    SpreadSurplus(GrowTowardMaximums(GiveMinimumsAndPercentages(nTotal)));
    std::vector<int32_t> anWidths(asColumns.size());
    std::ranges::transform(asColumns, anWidths.begin(), &TableColumn::nWidth);
    return anWidths;
}

void ColumnList::MeasureColumns(const TableGrid& sGrid, int32_t nPadding) {
    const TableColumn sEmptyCell{.nMinimumWidth = AddPadding(0, nPadding),
                                 .nMaximumWidth = AddPadding(0, nPadding)};
    for (size_t nRow = 0; nRow < sGrid.GetNumberOfRows(); ++nRow) {
        for (size_t nColumn = 0; nColumn < sGrid.GetRowLength(nRow); ++nColumn) {
            const TableGrid::Placement* psPlacement = sGrid.GetAt(nRow, nColumn);
            if (!psPlacement)
                Raise(asColumns[nColumn], sEmptyCell);
            else if (!psPlacement->psCell->IsSpanning())
                Raise(asColumns[nColumn], GetDemand(*psPlacement->psCell));
        }
    }
}

/// What a spanning cell lacks is divided evenly, sparing the columns with a percentage if it can.
void ColumnList::WidenUnderSpan(const TableGrid::Placement& sPlacement, int32_t nSpacing) {
    const auto asCovered = std::span(asColumns).subspan(sPlacement.nColumn, sPlacement.nColSpan);
    // Only the minimum of a spanning cell counts; its maximum and percentage reach no column. The
    // spacing between the covered columns already serves it: 100 over two columns of 30 and 20
    // with a spacing of 2 lacks 48.
    const int64_t nLack = GetDemand(*sPlacement.psCell).nMinimumWidth -
                          int64_t{sPlacement.nColSpan - 1} * nSpacing -
                          Sum(asCovered, &TableColumn::nMinimumWidth);
    if (nLack <= 0)
        return;

    const int64_t nFree = std::ranges::count(asCovered, 0, &TableColumn::nPercent);
    // The extra pixel makes up for the remainder that the division drops. A lack of 48 over two
    // columns gives each 25.
    const int64_t nEach = nLack / (nFree > 0 ? nFree : sPlacement.nColSpan) + 1;
    for (TableColumn& sColumn : asCovered) {
        if (nFree > 0 && sColumn.nPercent > 0)
            continue;
        sColumn.nMinimumWidth = SaturatingAdd(sColumn.nMinimumWidth, nEach);
        // Keeps the maximum from falling below the raised minimum.
        sColumn.nMaximumWidth = std::max(sColumn.nMaximumWidth, sColumn.nMinimumWidth);
    }
}

int64_t ColumnList::GetTotalFor(Measure pnMeasure) const {
    const int64_t nSum = Sum(asColumns, pnMeasure);
    int64_t nTotal = nSum;
    for (const TableColumn& sColumn : asColumns) {
        if (sColumn.nPercent == 0)
            continue;
        const int32_t nOwn = sColumn.*pnMeasure;
        // The total must be large enough for the column to fill its percentage and for the others
        // to fit into what remains. With 40 at 50 percent and 60 in the other columns, the sum is
        // 100, the column needs 80 and the others need 120, so 120 it is.
        nTotal = std::max({nTotal, GetWholeOf(nOwn, sColumn.nPercent),
                           GetWholeOf(nSum - nOwn, WHOLE_PERCENT - sColumn.nPercent)});
    }
    return nTotal;
}

int64_t ColumnList::GiveMinimumsAndPercentages(int32_t nTotal) {
    for (TableColumn& sColumn : asColumns) {
        // Without a percentage the share is 0 and the minimum stands. A quarter of 200 is 50, but
        // a minimum of 60 still wins.
        sColumn.nWidth =
            std::max(GetShare(nTotal, sColumn.nPercent, WHOLE_PERCENT), sColumn.nMinimumWidth);
    }
    const int64_t nRest = nTotal - Sum(asColumns, &TableColumn::nWidth);

    // Rounding adds up to half a pixel to each share. That much may stand out.
    const int64_t nShares =
        std::ssize(asColumns) - std::ranges::count(asColumns, 0, &TableColumn::nPercent);
    if (-nRest > nShares / 2)
        TakeBack(-nRest);
    // When the minimums alone exceed the total, the widths do too, and nothing is left for the
    // later steps.
    return std::max<int64_t>(nRest, 0);
}

/// Percentages that ask for too much would push text out of the table. The last ones give way.
void ColumnList::TakeBack(int64_t nExcess) {
    // Columns without a percentage are at their minimum here and give nothing. Two columns of 60
    // percent in a total of 100 exceed it by 20, so the last one shrinks from 60 to 40, if its
    // minimum allows.
    for (size_t nIndex = asColumns.size(); nIndex-- > 0 && nExcess > 0;) {
        TableColumn& sColumn = asColumns[nIndex];
        const int32_t nLess =
            std::min(Saturate<int32_t>(nExcess), sColumn.nWidth - sColumn.nMinimumWidth);
        sColumn.nWidth -= nLess;
        nExcess -= nLess;
    }
}

int64_t ColumnList::GrowTowardMaximums(int64_t nRest) {
    const int64_t nAllSlack = Sum(asColumns, &TableColumn::GetSlack);
    if (nRest >= nAllSlack) {
        for (TableColumn& sColumn : asColumns)
            sColumn.nWidth += sColumn.GetSlack();
        return nRest - nAllSlack;
    }

    // What a column can't use is shared among the others in the next round.
    while (nRest > 0) {
        // Held fixed for the round, so that a column's share does not depend on its place. Take a
        // rest of 30, maximums of 100 and 50, and slacks of 5 and 50: the shares are 20 and 10,
        // the first column takes only 5, and the remaining 15 go to the second in the next round.
        const int64_t nToShare = nRest;
        const int64_t nWhole = Sum(asColumns, [](const TableColumn& sColumn) {
            return sColumn.GetSlack() > 0 ? sColumn.nMaximumWidth : 0;
        });
        for (TableColumn& sColumn : asColumns) {
            // At least 1, so that each round makes progress even if a share rounds to 0. Some
            // column can take it, since the rest is smaller than the slack and both shrink alike.
            const int32_t nShare = std::max(GetShare(nToShare, sColumn.nMaximumWidth, nWhole), 1);
            const int32_t nMore = std::min(nShare, sColumn.GetSlack());
            sColumn.nWidth += nMore;
            nRest -= nMore;
        }
    }
    return 0;
}

void ColumnList::SpreadSurplus(int64_t nRest) {
    const auto GetWeight = [](const TableColumn& sColumn) {
        return sColumn.nPercent == 0 ? sColumn.nMaximumWidth : 0;
    };
    // A surplus of 60 over maximums of 100 and 200 adds 20 and 40. If every column has a
    // percentage, the whole is 0 and the surplus stays unused.
    const int64_t nWhole = Sum(asColumns, GetWeight);
    for (TableColumn& sColumn : asColumns)
        sColumn.nWidth = SaturatingAdd(sColumn.nWidth, GetShare(nRest, GetWeight(sColumn), nWhole));
}
