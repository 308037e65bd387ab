/*
 * Adds up the sections' text sizes once, as running ends, so that later lookups search those and
 * need no parser.
 */
#include "ArticleBase/Document/SectionMap.h"

#include "ArticleBase/Document/ArticleSectionList.h"
#include "ArticleBase/Foundation/Saturate.h"
#include "ArticleBase/Markup/HTMLParser.h"

#include <algorithm>

SectionMap::SectionMap(ArticleSectionList& _sSections, HTMLParser& _sParser) {
    int32_t lEnd = 0;
    for (int32_t nIndex = 0; nIndex < _sSections.GetCount(); ++nIndex) {
        if (_sSections.SeekToSection(nIndex, _sParser)) {
            const uint32_t nSize = _sParser.CountTextUpToAnchor(_sSections.GetStopAnchor(nIndex));
            lEnd = SaturatingAdd(lEnd, nSize);
        }
        // A section that cannot be sought repeats the end before it, which keeps indexes in step
        // with the section list.
        anEnds.push_back(lEnd);
    }
    _sParser.SetNextItemIndex(0);
}

std::optional<SectionMap::Place> SectionMap::Locate(uint32_t nPosition) const {
    if (anEnds.empty())
        return std::nullopt;

    const auto lPosition = Saturate<int32_t>(nPosition);
    // The first end beyond the position, so empty sections are passed over: with ends 10, 10, 30,
    // position 20 gives section 2, fraction 0.5.
    const auto psEnd = std::ranges::upper_bound(anEnds, lPosition);
    const auto nSection = static_cast<int32_t>(psEnd - anEnds.begin());
    if (psEnd == anEnds.end())
        return Place{nSection - 1, 1.0};

    const int32_t lStart = GetStart(nSection);
    // The end found exceeds lStart, so the divisor is not 0.
    return Place{nSection, static_cast<double>(lPosition - lStart) / (*psEnd - lStart)};
}

int32_t SectionMap::GetStart(int32_t nSection) const {
    return nSection > 0 ? anEnds[static_cast<size_t>(nSection) - 1] : 0;
}
