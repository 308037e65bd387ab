#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The named positions of a cell: the anchors of its markup.
class LabelTable {
public:
    struct Entry {
        int32_t nY = 0;
        std::string sName;
    };

    void Add(std::string sName, int32_t nY);

    /// Adds the labels of another cell, whose top lies at nTop in this one.
    void AddAll(const LabelTable& sOther, int32_t nTop);

    /// Moves every label, in constant time.
    void MoveDown(int32_t nDistance) { nOrigin += nDistance; }

    /// Puts the labels in descending order of name, which decides between equally near labels.
    void Sort();

    /// The position of the topmost label of exactly that name. Sorts what was added since the last
    /// lookup.
    [[nodiscard]] std::optional<int32_t> FindLabel(std::string_view sName);

    /// The label nearest to nY, if one lies less than 10000 pixels away.
    [[nodiscard]] std::optional<Entry> GetNearestLabel(int32_t nY) const;

private:
    struct Label {
        int64_t nFromOrigin;
        std::string sName;
    };

    [[nodiscard]] int32_t GetY(const Label& sLabel) const;

    std::vector<Label> asLabels;
    size_t nSorted = 0;
    int64_t nOrigin = 0;
};
