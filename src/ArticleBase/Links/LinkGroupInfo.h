#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ZProf;

/// A set of link groups from the host's profile: which injected links belong together, and from
/// how many on they are shown as one group link.
class LinkGroupInfo {
public:
    class Entry {
    public:
        /// From the value of a "Group%d" key.
        explicit Entry(const std::string& _sValue);

        /// Whether links of that media descriptor belong to the group; case does not matter.
        [[nodiscard]] bool Contains(std::string_view sDescriptor) const;
        [[nodiscard]] const std::string& GetGroupIcon() const { return sGroupIcon; }
        [[nodiscard]] const std::string& GetGroupName() const { return sGroupName; }
        [[nodiscard]] uint32_t GetTriggerCount() const { return nTriggerCount; }

    private:
        std::vector<std::string> asGroupedLinks;
        std::string sGroupIcon;
        std::string sGroupName;
        uint32_t nTriggerCount;
    };

    /// The set of that name, read once in the life of the process. A name without groups of its own
    /// gets those of the unnamed set.
    [[nodiscard]] static const LinkGroupInfo& Find(const std::string& sName);

    LinkGroupInfo(ZProf& _sProfile, std::string _sName);

    [[nodiscard]] const std::string& GetName() const { return sName; }
    [[nodiscard]] uint32_t GetNumberOfGroups() const;

    /// The number of the first group that links of that media descriptor belong to.
    [[nodiscard]] std::optional<uint32_t> FindGroupByName(std::string_view sDescriptor) const;

    // The group's number must be below GetNumberOfGroups.
    [[nodiscard]] bool IsLinkInGroup(uint32_t nGroupNumber, std::string_view sDescriptor) const {
        return sLinkGroupEntryList[nGroupNumber].Contains(sDescriptor);
    }
    [[nodiscard]] const std::string& GetGroupIcon(uint32_t nGroupNumber) const {
        return sLinkGroupEntryList[nGroupNumber].GetGroupIcon();
    }
    [[nodiscard]] const std::string& GetGroupName(uint32_t nGroupNumber) const {
        return sLinkGroupEntryList[nGroupNumber].GetGroupName();
    }
    [[nodiscard]] uint32_t GetTriggerCount(uint32_t nGroupNumber) const {
        return sLinkGroupEntryList[nGroupNumber].GetTriggerCount();
    }

private:
    std::vector<Entry> sLinkGroupEntryList;
    std::string sName;
};
