#pragma once

#include "ArticleBase/Foundation/Buffer.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

class LineList;
class TextLine;
class WordInLine;

/// The text of a loaded cell as the reader sees it: named characters spelled out, and exactly one
/// blank wherever blanks or the end of a line separate two words. It has positions of its own,
/// since those of the article's text also count characters that are not shown.
class SearchText {
public:
    struct Hit {
        TextLine* psLine; ///< The line in which the hit begins.
        WordInLine* psFirstWord;
        WordInLine* psLastWord;
    };

    explicit SearchText(const LineList& _sLines);

    /// The first occurrence, in any case, from the line with that index on.
    [[nodiscard]] std::optional<Hit> Find(std::string_view sWanted, size_t nFirstLine,
                                          bool bWholeWords);

private:
    struct Line {
        TextLine* psLine;
        uint32_t nStart;
        /// The position after each word. Empty until a hit falls into the line.
        std::vector<uint32_t> anWordEnds;
    };

    struct Word {
        TextLine* psLine;
        WordInLine* psWord;
        uint32_t nStart;
        uint32_t nEnd;
    };

    [[nodiscard]] Word GetWordAt(uint32_t nPosition);
    void FindWordEnds(Line& sLine) const;

    Buffer sText{0};
    std::vector<Line> asLines;
};
