#pragma once

#include "ArticleBase/Foundation/Geometry.h"

#include <cstdint>
#include <optional>
#include <string>

class AvCell;
class AvLine;
class WordInLine;

/// The reader's selection in one cell: the words from the anchor, where it began, to the current
/// word, which follows the mouse. Exactly these words are marked.
///
/// Points are in the cell's coordinates; sOrigin is the point shown at the view's top-left corner.
class TextSelector {
public:
    struct Ends {
        WordInLine* psTopmost;
        WordInLine* psBottommost;
    };

    /// A drag that begins at the point. It selects nothing until it meets a word.
    TextSelector(AvCell& _sCell, _POINT _sAnchorPoint);
    /// Selects and draws the words from the first to the last.
    TextSelector(AvCell& _sCell, WordInLine& _sFirst, WordInLine& _sLast, _POINT _sOrigin);

    /// Hands the selection to another cell that shows the same lines.
    void MoveTo(AvCell& sOther) { psCell = &sOther; }

    /// Marks and redraws the words whose state changes. False when the selection cannot follow.
    bool ExtendTo(const _POINT& sPoint, const _POINT& sOrigin);

    /// Unmarks the words and redraws their lines.
    void Clear(const _POINT& sOrigin);

    /// 0 removes the highlight. Nothing is redrawn.
    void ApplyUserHilite(uint32_t nValue);

    /// Without the blank lines at either end; nothing when no other word is selected.
    [[nodiscard]] std::optional<Ends> GetEnds() const;

    [[nodiscard]] std::optional<std::string> GetText() const;

    /// How many characters the last selected one lies after the first.
    [[nodiscard]] int32_t GetLength() const;

    /// Copies into the viewport's copy sink; false when that failed.
    [[nodiscard]] bool CopyTo(bool bWithCopyright, uint32_t nFormats) const;

private:
    bool ExtendToPoint(const _POINT& sPoint, const _POINT& sOrigin);
    [[nodiscard]] bool LiesAfterAnchor(const _POINT& sPoint) const;
    void MoveCurrentTo(WordInLine& sWord, const _POINT& sOrigin);
    void SetAnchor(WordInLine& sWord, const _POINT& sOrigin);
    /// Where the top-left corner of the line is shown.
    [[nodiscard]] _POINT GetViewPosition(const AvLine& sLine, const _POINT& sOrigin) const;

    [[nodiscard]] WordInLine* NextWord(const WordInLine& sWord) const;
    [[nodiscard]] WordInLine* PreviousWord(const WordInLine& sWord) const;
    /// Visits the words in reading order, both ends included.
    template <class Visitor>
    void ForEachWord(Ends sEnds, Visitor Visit) const;

    AvCell* psCell;
    WordInLine* psAnchor = nullptr;
    WordInLine* psCurrent = nullptr;
    _POINT sAnchorPoint;
};
