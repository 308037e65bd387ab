/*
 * Keeps each label as a distance from one shared origin, so that moving the whole table changes a
 * single number. Positions are turned back into cell coordinates on reading. A lookup by name
 * sorts first and then searches by halves, while the search for the nearest label walks the whole
 * table.
 */
#include "ArticleBase/Layout/LabelTable.h"

#include "ArticleBase/Foundation/Saturate.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <utility>

namespace {

constexpr int64_t TOO_FAR_AWAY = 10000;

} // namespace

void LabelTable::Add(std::string sName, int32_t nY) {
    // With nOrigin at 100, a label at 130 is kept as 30. After a move by 50 it reads as 180.
    asLabels.push_back({nY - nOrigin, std::move(sName)});
}

void LabelTable::AddAll(const LabelTable& sOther, int32_t nTop) {
    for (const Label& sLabel : sOther.asLabels)
        Add(sLabel.sName, SaturatingAdd(sOther.GetY(sLabel), nTop));
}

void LabelTable::Sort() {
    const auto ComesFirst = [](const Label& sA, const Label& sB) {
        // Equal names go by ascending position, which lets lower_bound land on the topmost of
        // them.
        return sA.sName == sB.sName ? sA.nFromOrigin < sB.nFromOrigin : sA.sName > sB.sName;
    };
    // Labels before nSorted are in order already, so just the newer tail is sorted and then merged
    // in.
    const auto psAdded = asLabels.begin() + static_cast<ptrdiff_t>(nSorted);
    std::sort(psAdded, asLabels.end(), ComesFirst);
    std::inplace_merge(asLabels.begin(), psAdded, asLabels.end(), ComesFirst);
    nSorted = asLabels.size();
}

std::optional<int32_t> LabelTable::FindLabel(std::string_view sName) {
    Sort();
    const auto psLabel = std::ranges::lower_bound(asLabels, sName, std::greater<>(), &Label::sName);
    if (psLabel == asLabels.end() || psLabel->sName != sName)
        return std::nullopt;
    return GetY(*psLabel);
}

std::optional<LabelTable::Entry> LabelTable::GetNearestLabel(int32_t nY) const {
    const auto DistanceOf = [&](const Label& sLabel) {
        return std::abs(int64_t{GetY(sLabel)} - nY);
    };
    const auto psLabel = std::ranges::min_element(asLabels, {}, DistanceOf);
    // The test for the end has to come first, as DistanceOf reads the label.
    if (psLabel == asLabels.end() || DistanceOf(*psLabel) >= TOO_FAR_AWAY)
        return std::nullopt;
    return Entry{GetY(*psLabel), psLabel->sName};
}

int32_t LabelTable::GetY(const Label& sLabel) const {
    return SaturatingAdd(nOrigin, sLabel.nFromOrigin);
}
