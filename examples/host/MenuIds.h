#pragma once

// Macros, because the resource compiler reads them too.

#define ID_MAIN_MENU 1
#define ID_SHORTCUTS 2

#define ID_PRINT 100
#define ID_EXIT 101
#define ID_COPY 102
#define ID_FIND 103
#define ID_RELATED_ITEMS 104

#define ID_ADD_HILITE 110
#define ID_REMOVE_HILITE 111
#define ID_NEXT_HILITE 112
#define ID_REMOVE_ARTICLE_HILITES 113
#define ID_REMOVE_ALL_HILITES 114

// In the order of ZArticleFont::FontSizes.
#define ID_FONT_SMALL 120
#define ID_FONT_REGULAR 121
#define ID_FONT_LARGE 122

// In the order of UserHiliteColors::Colors.
#define ID_COLOR_YELLOW 130
#define ID_COLOR_BLUE 131
#define ID_COLOR_GREEN 132
#define ID_COLOR_PINK 133

// The entries of the article's outline follow this one.
#define ID_FIRST_SECTION 1000
