#pragma once

#include <cstdint>
#include <optional>
#include <vector>

class ArticleSectionList;
class HTMLParser;

/// Where each section lies in the article's text. Low-memory mode never knows the height of the
/// whole article, so its scroll bar counts article positions: characters from the start.
class SectionMap {
public:
    struct Place {
        int32_t nSection = 0;
        /// How far into the section, from 0 to 1.
        double fFraction = 0;
    };

    SectionMap() = default;

    /// Measures the whole text of every section, and leaves the parser rewound.
    SectionMap(ArticleSectionList& _sSections, HTMLParser& _sParser);

    /// A position beyond the text is the end of the last section. Nothing without sections.
    [[nodiscard]] std::optional<Place> Locate(uint32_t nPosition) const;

    /// The article position at which a section starts; for the section count, the total.
    [[nodiscard]] int32_t GetStart(int32_t nSection) const;
    [[nodiscard]] int32_t GetTotalSize() const { return anEnds.empty() ? 0 : anEnds.back(); }

private:
    /// The position just after each section.
    std::vector<int32_t> anEnds;
};
