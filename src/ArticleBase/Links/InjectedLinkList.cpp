/*
 * Loads an article's links from the database, cuts each key down to its label and sorts the links
 * by it. The lookups are binary searches and rely on that order, which no method changes after
 * construction.
 */
#include "ArticleBase/Links/InjectedLinkList.h"

#include "ArticleBase/Links/ThumbnailLink.h"
#include "HostLibs/Files/ZCmdLine.h"
#include "HostLibs/Settings/ZStringParser.h"

#include <algorithm>

namespace {

bool IsHidden(const ZLink& sLink) {
    int32_t lHide = 0;
    ZCmdLine(sLink.GetKey()).GetLongValue("hide", lHide);
    return lHide != 0;
}

} // namespace

InjectedLinkList::InjectedLinkList(int32_t _lArticleId) {
    ZLinkCollection sLinks;
    GetAllLinks(_lArticleId, sLinks);
    for (const ZLink& sLink : sLinks) {
        // This reads the whole key from the database; the copy made below keeps only its first
        // word.
        if (IsHidden(sLink))
            continue;
        ArtPtr<ZLink> psCopy = ThumbnailLink::IsThumbnailLink(sLink) ? ArtNew<ThumbnailLink>(sLink)
                                                                     : ArtNew<ZLink>(sLink);
        // The label is the first word, without the blanks and tabs round it; a key without a word
        // names no label.
        psCopy->SetKey(*ZStringParser(sLink.GetKey(), " ").GetNext(""));
        apsLinks.push_back(std::move(psCopy));
    }
    // The sort must be stable, so that links with equal keys stay in the database's order.
    std::ranges::stable_sort(apsLinks, {}, &ZLink::GetKey);
}

std::span<const ArtPtr<ZLink>> InjectedLinkList::FindLinksNamed(const std::string& sKey) const {
    // Without a match both bounds are equal and the span is empty. The span points into this list
    // and must not outlive it.
    return {std::ranges::lower_bound(apsLinks, sKey, {}, &ZLink::GetKey),
            std::ranges::upper_bound(apsLinks, sKey, {}, &ZLink::GetKey)};
}

ArtPointerVector<ZLink> InjectedLinkList::CopyLinksNamed(const std::string& sKey) const {
    ArtPointerVector<ZLink> apsCopies;
    for (const auto& psLink : FindLinksNamed(sKey)) {
        // The real type is looked up first, because copying a ThumbnailLink as a ZLink would lose
        // its own part.
        const auto* psThumbnail = dynamic_cast<const ThumbnailLink*>(psLink.get());
        apsCopies.push_back(psThumbnail ? ArtNew<ThumbnailLink>(*psThumbnail)
                                        : ArtNew<ZLink>(*psLink));
    }
    return apsCopies;
}
