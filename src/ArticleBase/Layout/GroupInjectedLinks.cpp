/*
 * Counts the links of each group first, then gathers the groups that reach their trigger count.
 * Gathering leaves null in the members' places, so the other links keep their order until the
 * nulls are erased at the end.
 */
#include "ArticleBase/Layout/GroupInjectedLinks.h"

#include "ArticleBase/Links/LinkGroupInfo.h"
#include "ArticleBase/Links/ThumbnailLink.h"
#include "ArticleBase/Links/ZGroupLink.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// The null test matters while gathering, when an earlier group may have emptied this slot.
bool CanJoinGroup(const ArtPtr<ZLink>& psLink) {
    return psLink && !dynamic_cast<const ThumbnailLink*>(psLink.get());
}

/// A link counts only for the first group that lists it.
std::vector<uint32_t> CountLinksByGroup(const ArtPointerVector<ZLink>& apsLinks,
                                        const LinkGroupInfo& sGroups) {
    std::vector<uint32_t> anCounts(sGroups.GetNumberOfGroups());
    for (const auto& psLink : apsLinks) {
        const auto nGroup = sGroups.FindGroupByName(psLink->GetMediaDescriptor());
        if (nGroup && CanJoinGroup(psLink))
            ++anCounts[*nGroup];
    }
    return anCounts;
}

/// Leaves null in place of each member. Null when the group has none.
ArtPtr<ZLink> GatherGroup(ArtPointerVector<ZLink>& apsLinks, const LinkGroupInfo& sGroups,
                          uint32_t nGroup) {
    auto psGroup = ArtNew<ZGroupLink>(sGroups.GetGroupIcon(nGroup), sGroups.GetGroupName(nGroup));
    for (auto& psLink : apsLinks) {
        // Membership is asked anew here, so a group may gather more than it counted: with 3 links
        // counted, it also takes a fourth that it lists but that counted for an earlier group
        // which missed its trigger.
        if (CanJoinGroup(psLink) && sGroups.IsLinkInGroup(nGroup, psLink->GetMediaDescriptor()))
            psGroup->AddLink(std::exchange(psLink, nullptr));
    }
    if (psGroup->GetNumberOfLinks() == 0)
        return nullptr;
    psGroup->DoneAddingLinks();
    return psGroup;
}

} // namespace

void GroupInjectedLinks(ArtPointerVector<ZLink>& apsLinks, const LinkGroupInfo& sGroups) {
    if (apsLinks.size() < 2)
        return;

    const std::vector<uint32_t> anCounts = CountLinksByGroup(apsLinks, sGroups);
    ArtPointerVector<ZLink> apsGroupLinks;
    for (uint32_t nGroup = 0; nGroup < anCounts.size(); ++nGroup) {
        if (anCounts[nGroup] >= sGroups.GetTriggerCount(nGroup))
            apsGroupLinks.push_back(GatherGroup(apsLinks, sGroups, nGroup));
    }
    std::ranges::move(apsGroupLinks, std::back_inserter(apsLinks));
    // Drops the emptied slots and also the null of a group that gathered nothing.
    std::erase(apsLinks, nullptr);
}
