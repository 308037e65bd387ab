#pragma once

#include "ArticleBase/Foundation/ArtAlloc.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class AvCell;
class HTMLParser;

/// The stretch of an article from one anchor of its outline to the next.
struct ArticleSection {
    /// The anchor at which it starts; empty for one that starts at the top of the markup.
    std::string sName;
    /// Null until the section is asked for.
    ArtPtr<AvCell> psSectionCell;
};

/// The sections of an article, in the outline's order.
class ArticleSectionList {
public:
    ArticleSectionList();
    ~ArticleSectionList();

    void Add(std::string sName);

    [[nodiscard]] int32_t GetCount() const { return static_cast<int32_t>(sSections.size()); }
    [[nodiscard]] bool Holds(int32_t nIndex) const { return nIndex >= 0 && nIndex < GetCount(); }

    [[nodiscard]] ArticleSection& operator[](int32_t nIndex) {
        return sSections[static_cast<size_t>(nIndex)];
    }
    [[nodiscard]] const ArticleSection& operator[](int32_t nIndex) const {
        return sSections[static_cast<size_t>(nIndex)];
    }

    /// The anchor at which the section ends; empty for the last one.
    [[nodiscard]] std::string GetStopAnchor(int32_t nIndex) const;

    /// The first section of exactly that name.
    [[nodiscard]] std::optional<int32_t> Find(std::string_view sName) const;

    /// Makes the section's start the parser's next item; false when the section cannot be made.
    ///
    /// A section whose stop anchor lies before it runs to the end of the markup, and the next one
    /// shows that text again. Only a few may do so, or an outline could multiply the text without
    /// limit.
    bool SeekToSection(int32_t nIndex, HTMLParser& sParser);

    /// Frees every section's cell. The sections themselves depend only on the markup, and stay.
    void FreeCells();
    void Clear();

private:
    std::vector<ArticleSection> sSections;
    /// The sections that have been allowed to run past their stop anchors.
    std::set<int32_t> anOverruns;
};
