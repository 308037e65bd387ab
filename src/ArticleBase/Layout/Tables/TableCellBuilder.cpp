#include "ArticleBase/Layout/Tables/TableCellBuilder.h"

#include "ArticleBase/Display/DisplayableItem.h"

#include <algorithm>

void TableCellBuilder::MeasureItem(const DisplayableItem& sItem) {
    const uint32_t nWidth = sItem.GetWidth();
    nLineWidth = SaturatingAdd(nLineWidth, nWidth);

    // The item at which a line may break still belongs to the run that it ends.
    nRunWidth = SaturatingAdd(nRunWidth, nWidth);
    nMinimumWidth = std::max(nMinimumWidth, nRunWidth);
    if (sItem.IsBreakOpportunity())
        nRunWidth = 0;
}
