#pragma once

#include "ArticleBase/Display/FormatItems.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

/// An article's outline. It shows nothing; the article makes one section of each entry.
class TOCFormat final : public FormatItem {
public:
    class TOCEntry {
    public:
        TOCEntry(std::string _sText, int32_t _nLevel, std::string _sAnchor)
            : sText(std::move(_sText)), nLevel(_nLevel), sAnchor(std::move(_sAnchor)) {}

        [[nodiscard]] const std::string& GetText() const { return sText; }
        /// As the markup gives it, so possibly negative.
        [[nodiscard]] int32_t GetLevel() const { return nLevel; }
        /// The name of the anchor at which the section starts.
        [[nodiscard]] const std::string& GetAnchor() const { return sAnchor; }

    private:
        std::string sText;
        int32_t nLevel;
        std::string sAnchor;
    };

    TOCFormat() : FormatItem(FormatKind::TOC) {}

    void AddEntry(std::string sText, int32_t nLevel, std::string sAnchor) {
        sEntries.emplace_back(std::move(sText), nLevel, std::move(sAnchor));
    }
    [[nodiscard]] size_t GetNumberOfEntries() const { return sEntries.size(); }
    /// In document order, duplicates included.
    [[nodiscard]] const std::vector<TOCEntry>& GetEntries() const { return sEntries; }

private:
    std::vector<TOCEntry> sEntries;
};
