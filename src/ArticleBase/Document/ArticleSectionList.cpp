/*
 * Keeps an article's sections by anchor name and sets a parser to the start of one. Each section
 * ends at the next one's anchor, so SeekToSection uses HasPassed to learn whether that anchor lies
 * behind the start. Sections let through all the same are remembered in anOverruns until Clear, so
 * a section made again after FreeCells gets the same answer.
 */
#include "ArticleBase/Document/ArticleSectionList.h"

#include "ArticleBase/Layout/AvCell.h"
#include "ArticleBase/Markup/HTMLParser.h"

#include <algorithm>
#include <utility>

namespace {

constexpr size_t MAX_OVERRUNS = 3;

/// Whether the anchor occurs only before the parser's next item.
bool HasPassed(HTMLParser& sParser, const std::string& sAnchor) {
    const int32_t nPosition = sParser.GetNextItemIndex();
    const auto IsFoundBehind = [&] {
        const bool bBehind =
            sParser.SeekToAnchor(sAnchor) && sParser.GetNextItemIndex() < nPosition;
        // Put back whether or not the anchor was found, since the caller needs the section's start
        // to stay the next item.
        sParser.SetNextItemIndex(nPosition);
        return bBehind;
    };
    // The last section has an empty stop anchor, which never counts as passed.
    if (sAnchor.empty() || !IsFoundBehind())
        return false;

    // The seek is content with what has been parsed, and a namesake may still follow.
    sParser.ParseAhead(0);
    return IsFoundBehind();
}

} // namespace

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

bool ArticleSectionList::SeekToSection(int32_t nIndex, HTMLParser& sParser) {
    if (!sParser.SeekToAnchor((*this)[nIndex].sName))
        return false;
    if (!HasPassed(sParser, GetStopAnchor(nIndex)))
        return true;

    if (anOverruns.size() < MAX_OVERRUNS)
        anOverruns.insert(nIndex);
    // With sections 0, 2 and 5 recorded, section 7 is refused, while 2 may be made again.
    return anOverruns.contains(nIndex);
}

void ArticleSectionList::FreeCells() {
    for (ArticleSection& sSection : sSections)
        sSection.psSectionCell.reset();
}

void ArticleSectionList::Clear() {
    sSections.clear();
    anOverruns.clear();
}
