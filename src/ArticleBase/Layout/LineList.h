#pragma once

#include "ArticleBase/Foundation/ArtAlloc.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>

class AvLine;
class TextLine;

/// The lines of a cell from top to bottom; the display list owns them. The list grows at either
/// end without touching the lines it holds, and finds a line in constant time by its line index.
class LineList {
public:
    [[nodiscard]] size_t size() const { return apsLines.size() - nFirst; }
    [[nodiscard]] bool empty() const { return size() == 0; }
    [[nodiscard]] auto begin() const { return apsLines.begin() + static_cast<ptrdiff_t>(nFirst); }
    [[nodiscard]] auto end() const { return apsLines.end(); }
    [[nodiscard]] TextLine* operator[](size_t nIndex) const { return apsLines[nFirst + nIndex]; }
    [[nodiscard]] TextLine* back() const { return apsLines.back(); }

    /// The lines from the one at nIndex on; none for an index past the last.
    [[nodiscard]] std::span<TextLine* const> From(size_t nIndex) const {
        return std::span(apsLines).subspan(nFirst + std::min(nIndex, size()));
    }

    /// Counted from 0; nothing for a line of another cell.
    [[nodiscard]] std::optional<size_t> IndexOf(const AvLine& sLine) const;

    /// These give the new lines their line indices. A section's list stays valid when its lines
    /// join another list, as they remain in sequence.
    void Append(TextLine& sLine);
    void Append(const LineList& sOther);
    void Prepend(const LineList& sOther);
    /// Takes back the line appended last.
    void RemoveLast() { apsLines.pop_back(); }

    void Compact() { apsLines.shrink_to_fit(); }

private:
    ArtVector<TextLine*> apsLines;
    size_t nFirst = 0; ///< The places before it are room for prepending.
};
