/*
 * Reads sets of link groups from the profile and finds the group for a media descriptor. Find
 * keeps one set for each name, the constructor reads a set's section, and Entry takes one group's
 * value apart. Groups are numbered from 0 here but from 1 in the profile's keys.
 */
#include "ArticleBase/Links/LinkGroupInfo.h"

#include "ArticleBase/Foundation/Saturate.h"
#include "HostLibs/Files/ZCmdLine.h"
#include "HostLibs/Settings/ToString.h"
#include "HostLibs/Settings/ZProf.h"
#include "HostLibs/Settings/ZStringParser.h"
#include "Platform/Text.h"

#include <map>

LinkGroupInfo::Entry::Entry(const std::string& _sValue) {
    const ZCmdLine sLine(_sValue);
    sGroupName = sLine.GetValue("GroupName");
    sGroupIcon = sLine.GetValue("GroupIcon");

    // Preset for a value that names no count.
    int32_t lTriggerCount = 2;
    sLine.GetLongValue("TriggerCount", lTriggerCount);
    nTriggerCount = lTriggerCount;

    ZStringParser sDescriptors(sLine.GetValue("GroupedLinks"), ",", true);
    // An empty descriptor ends the list; the default "" gives the same at the end of the value.
    while (!sDescriptors.GetNext("")->empty())
        asGroupedLinks.push_back(*sDescriptors.GetCurrent());
}

bool LinkGroupInfo::Entry::Contains(std::string_view sDescriptor) const {
    return std::ranges::any_of(asGroupedLinks, [=](const std::string& sListed) {
        return Platform::EqualsNoCase(sListed, sDescriptor);
    });
}

const LinkGroupInfo& LinkGroupInfo::Find(const std::string& sName) {
    // A map's elements never move and none is erased, so the returned references stay valid.
    static std::map<std::string, LinkGroupInfo> sSets;

    ZProf sProfile;
    // The profile is read only for a new name; otherwise try_emplace builds no set.
    const auto [psSet, bNew] = sSets.try_emplace(sName, sProfile, sName);
    LinkGroupInfo& sSet = psSet->second;
    if (bNew && sSet.sLinkGroupEntryList.empty())
        sSet.sLinkGroupEntryList = LinkGroupInfo(sProfile, "").sLinkGroupEntryList;
    return sSet;
}

LinkGroupInfo::LinkGroupInfo(ZProf& _sProfile, std::string _sName) : sName(std::move(_sName)) {
    // The name "A" gives "ArticleLinkGroups:A", the empty name just "ArticleLinkGroups".
    const std::string sSection = "ArticleLinkGroups" + (sName.empty() ? "" : ":" + sName);
    const int nGroups = LimitCount(_sProfile.GetInt(sSection.c_str(), "NumberOfGroups", 0));
    for (int nNumber = 1; nNumber <= nGroups; ++nNumber) {
        const std::string sKey = "Group" + ToString(nNumber);
        // A missing key still adds an entry, one without descriptors, so later groups keep their
        // numbers.
        sLinkGroupEntryList.emplace_back(_sProfile.Get(sSection.c_str(), sKey.c_str(), ""));
    }
}

uint32_t LinkGroupInfo::GetNumberOfGroups() const {
    return static_cast<uint32_t>(sLinkGroupEntryList.size());
}

std::optional<uint32_t> LinkGroupInfo::FindGroupByName(std::string_view sDescriptor) const {
    // If two groups list the descriptor, the one with the lower number wins.
    for (uint32_t nGroupNumber = 0; nGroupNumber < GetNumberOfGroups(); ++nGroupNumber) {
        if (IsLinkInGroup(nGroupNumber, sDescriptor))
            return nGroupNumber;
    }
    return std::nullopt;
}
