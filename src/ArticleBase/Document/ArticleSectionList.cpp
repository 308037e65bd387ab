#include "ArticleBase/Document/ArticleSectionList.h"

#include "ArticleBase/Layout/AvCell.h"

#include <algorithm>
#include <utility>

ArticleSectionList::ArticleSectionList() = default;
ArticleSectionList::~ArticleSectionList() = default;

void ArticleSectionList::Add(std::string sName) {
    sSections.push_back({std::move(sName), nullptr});
}

std::string ArticleSectionList::GetStopAnchor(int32_t nIndex) const {
    return Holds(nIndex + 1) ? (*this)[nIndex + 1].sName : std::string();
}

std::optional<int32_t> ArticleSectionList::Find(std::string_view sName) const {
    const auto psFound = std::ranges::find(sSections, sName, &ArticleSection::sName);
    if (psFound == sSections.end())
        return std::nullopt;
    return static_cast<int32_t>(psFound - sSections.begin());
}

void ArticleSectionList::FreeCells() {
    for (ArticleSection& sSection : sSections)
        sSection.psSectionCell.reset();
}

void ArticleSectionList::Clear() {
    sSections.clear();
}
