/*
 * Records anchors by name and by section as they are added, and answers both lookups by binary
 * search, which is why the items must come in ascending order.
 */
#include "ArticleBase/Markup/AnchorIndex.h"

#include "ArticleBase/Markup/ATag.h"

#include <algorithm>

void AnchorIndex::Add(const ATag& sAnchor, int32_t nItemIndex) {
    if (!sAnchor.GetName().empty())
        sItemsByName[sAnchor.GetName()].push_back(nItemIndex);
    if (sAnchor.IsSectionLink())
        asSections.push_back({nItemIndex, sAnchor.GetName()});
}

std::optional<int32_t> AnchorIndex::FindWrapping(std::string_view sName, int32_t nFrom) const {
    const auto sEntry = sItemsByName.find(sName);
    // An Add that ran out of memory leaves its name without items.
    if (sEntry == sItemsByName.end() || sEntry->second.empty())
        return std::nullopt;
    const std::vector<int32_t>& anItems = sEntry->second;
    // With items 3, 8 and 20, a search from 9 gives 20, and one from 21 wraps to 3.
    const auto sNext = std::ranges::lower_bound(anItems, nFrom);
    return sNext == anItems.end() ? anItems.front() : *sNext;
}

std::string_view AnchorIndex::GetSectionNameAt(int32_t nItemIndex) const {
    // With sections at 5 and 12, item 12 gives the second and item 11 the first.
    const auto sAfter = std::ranges::upper_bound(asSections, nItemIndex, {}, &Section::nItemIndex);
    return sAfter == asSections.begin() ? std::string_view() : std::prev(sAfter)->sName;
}
