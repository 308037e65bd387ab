#pragma once

#include "ArticleBase/Display/DisplayableItem.h"

#include <cstdint>

class Viewport;
class WordInLine;

enum class UserHiliteState : uint8_t {
    NOT_USER_HILITED,
    PARTLY_USER_HILITED,   ///< The words do not all carry the same value.
    ENTIRELY_USER_HILITED, ///< All words carry the same colour.
};

/// A row of a cell, as its words and the selection see it. Positions count from the line's left
/// edge. The word operations answer null where there is no such word.
class AvLine : public DisplayableItem {
public:
    explicit AvLine(Viewport* _psViewport) : psViewport(_psViewport) {}

    /// Rises by one from each line of a cell to the next. Lines put in front of others count
    /// downward, so only differences have a meaning; LineList::IndexOf counts from 0.
    [[nodiscard]] int32_t GetLineIndex() const { return nLineIndex; }
    void SetLineIndex(int32_t nIndex) { nLineIndex = nIndex; }

    /// Whether this is the blank line that the layout puts between paragraphs.
    [[nodiscard]] bool IsParagraphBreak() const { return bParagraphBreak; }
    void SetParagraphBreak() { bParagraphBreak = true; }

    /// Whether the end of the line separates two words, as opposed to cutting one at a hyphen.
    [[nodiscard]] bool EndsWord() const { return bEndsWord; }
    void SetEndsWord() { bEndsWord = true; }
    /// Whether the texts of this line and the next would run together if they were simply joined.
    [[nodiscard]] bool NeedsBlankBefore(const AvLine& sNext);

    [[nodiscard]] virtual WordInLine* GetWordAt(int32_t nX) = 0;
    /// The word at nX or the nearer neighbour; null to the right of the last word.
    [[nodiscard]] virtual WordInLine* GetNearestWordAt(int32_t nX) = 0;
    [[nodiscard]] virtual WordInLine* GetFirstWord() = 0;
    [[nodiscard]] virtual WordInLine* GetLastWord() = 0;
    [[nodiscard]] virtual WordInLine* GetWordBefore(const WordInLine& sWord) = 0;
    [[nodiscard]] virtual WordInLine* GetWordAfter(const WordInLine& sWord) = 0;
    [[nodiscard]] virtual bool IsEmpty() const = 0;

    /// A word calls these after its selection or its highlight has changed.
    virtual void OnWordMarked() = 0;
    virtual void OnWordUnmarked() = 0;
    virtual void OnUserHiliteChanged(const WordInLine& sWord) = 0;

    virtual void UnmarkAllWords() = 0;
    [[nodiscard]] virtual bool HasSearchHit() const = 0;

    void Erase(const _POINT& sAt) override;
    [[nodiscard]] ItemSize GetSize() const override { return sSize; }
    [[nodiscard]] ItemCategory GetCategory() const override { return ItemCategory::LINE; }

protected:
    Viewport* psViewport;
    ItemSize sSize;

private:
    int32_t nLineIndex = 0;
    bool bParagraphBreak = false;
    bool bEndsWord = false;
};
