#pragma once

#include "ArticleBase/Markup/TagFactory.h"

#include <cstddef>
#include <string_view>

/// Finds the tags, entities and comments in markup that arrives a piece at a time.
/// Every "<" opens a tag or a comment, and the first ">" ends a tag.
class TagScanner {
public:
    /// The loaded markup that has not been read yet.
    struct Input {
        std::string_view sText;
        /// Whether the source ends with this text.
        bool bIsLast = true;
    };

    struct Result {
        /// Null when the text ends inside the piece. The tag lives as long as the scanner.
        const AvTag* psTag = nullptr;
        /// The characters used up. Without a tag, the rest must be offered again with more behind
        /// it.
        size_t nLength = 0;
    };

    explicit TagScanner(const NamedCharTable& _sCharMaps) : sFactory(_sCharMaps) {}

    /// The length of the raw text before the next tag, entity or comment.
    [[nodiscard]] size_t FindNextTag(Input sInput) const;

    /// Reads the piece at the start of a text for which FindNextTag answers 0.
    [[nodiscard]] Result ReadTag(Input sInput);

private:
    [[nodiscard]] Result ReadRestOfComment(std::string_view sText, size_t nFrom);
    [[nodiscard]] Result ReadEntity(Input sInput);
    [[nodiscard]] Result ReadBracketedTag(std::string_view sText);

    TagFactory sFactory;
    bool bScanningForCommentEnd = false;
    /// In a script "<" is also an operator, and what it opens must not run over the script's end
    /// tag.
    bool bInScript = false;
};
