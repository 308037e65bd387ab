#pragma once

#include "ArticleBase/Foundation/ArtAlloc.h"
#include "ArticleBase/Markup/AvTag.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

class NamedCharTable;

/// Makes the tags of one source and owns them. An article repeats a few spellings thousands of
/// times, so each spelling is taken apart once and all its occurrences share the tag.
class TagFactory {
public:
    explicit TagFactory(const NamedCharTable& _sCharMaps) : sCharMaps(_sCharMaps) {}

    /// The tag for the text between "<" and ">".
    [[nodiscard]] const AvTag& GetTag(std::string_view sText);
    /// The tag for the name behind an "&".
    [[nodiscard]] const AvTag& GetEntity(std::string_view sName);
    [[nodiscard]] const AvTag& GetComment() const { return sComment; }

private:
    struct SpellingHash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    using TagsBySpelling =
        std::unordered_map<std::string, ArtPtr<AvTag>, SpellingHash, std::equal_to<>>;

    const NamedCharTable& sCharMaps;
    TagsBySpelling sTags;
    TagsBySpelling sEntities;
    SimpleTag sComment{AvTag::COMMENT};
};
