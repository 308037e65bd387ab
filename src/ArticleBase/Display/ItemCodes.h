#pragma once

#include <cstdint>

// GCC 12 thinks that the scoped WORD hides Win32's type.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"

/// The class of a display item, as DisplayableItem::GetType() tells it.
enum class ItemType : uint32_t {
    DEFAULT = 1,
    GROUPED_TEXT = 2,
    IMAGE = 3,
    STRING = 7,
    WORD = 8,
    WHITE_SPACE = 9,
    COMPLEX_WORD = 10,
    COMPLEX_WHITE_SPACE = 11,
    WORD_IN_LINE = 12,
    COMPLEX_STRING = 13,
    PUNCTUATION = 14,
    COMPLEX_PUNCTUATION = 15,
    FILLER = 16,
    TABLE = 19,
    TEXT_LINE = 20,
    HORIZONTAL_RULE = 24,
    BULLET = 25,
};

#pragma GCC diagnostic pop

/// The family of a display item, by which the layout decides how to place it.
enum class ItemCategory : uint32_t {
    NONE = 0,
    STRING = 2,  ///< Always a StringItem.
    COMPLEX = 3, ///< Always a ComplexString.
    GRAPHIC = 4, ///< Always a GraphicItem.
    TABLE = 7,   ///< A table, a row or a table cell.
    TITLE = 8,   ///< Always a Title.
    LINE = 9,    ///< Always an AvLine.
};

/// Horizontal alignment. NONE means that the markup gave none.
enum class Align : uint32_t { NONE = 0, LEFT = 1, CENTER = 2, RIGHT = 3 };

/// Vertical alignment in a table cell. NONE means that the markup gave none.
enum class VAlign : uint32_t { NONE = 0, TOP = 1, MIDDLE = 2, BOTTOM = 3, BASELINE = 4 };

/// Codes that several layers share.
struct ArtGlobal {
    /// Where the reader moves in the article.
    enum Direction : int32_t { UP = 0, DOWN = 1, LEFT = 2, RIGHT = 3 };

    /// The marker of an item in an unordered list. LIST_DEFAULT stands for the list's own.
    enum BulletType : uint32_t {
        LIST_DEFAULT = 0,
        LIST_DISC = 1,
        LIST_CIRCLE = 2,
        LIST_SQUARE = 3
    };
};
