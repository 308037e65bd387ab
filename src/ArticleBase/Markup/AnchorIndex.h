#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

class ATag;

/// Where the named anchors stand among the items of a parser.
class AnchorIndex {
public:
    /// Items come in ascending order. The tag must outlive the index.
    void Add(const ATag& sAnchor, int32_t nItemIndex);

    /// The first anchor of that name at or after the item, else the first of all.
    [[nodiscard]] std::optional<int32_t> FindWrapping(std::string_view sName, int32_t nFrom) const;

    /// The name of the last section anchor at or before the item; empty when there is none.
    [[nodiscard]] std::string_view GetSectionNameAt(int32_t nItemIndex) const;

private:
    struct Section {
        int32_t nItemIndex;
        std::string_view sName;
    };

    std::unordered_map<std::string_view, std::vector<int32_t>> sItemsByName;
    std::vector<Section> asSections;
};
