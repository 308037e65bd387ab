#pragma once

#include "Platform/Export.h"

#include <string>
#include <string_view>

class CWnd;

enum class StringGroup { COMMON = 1, ARTICLE = 5 };

/// The texts that the reader sees. All but the first are in the ARTICLE group.
///
/// Without memory the look-ups below answer an empty text; formatString throws std::bad_alloc, as
/// a standard container does, and nothing else.
enum class StringId {
    PRINT_PROGRESS_CAPTION = 0x136,
    FIND_CAPTION = 0xBB8,
    FIND_NOT_FOUND = 0xC1D,    ///< Takes the search text.
    FIND_NO_OTHER_HIT = 0xC1E, ///< Takes the search text.
    REMOVE_HILITES_CAPTION = 0xC26,
    REMOVE_HILITES_QUESTION = 0xC27,
    CLEAR_ALL_HILITES_CAPTION = 0xC28,
    CLEAR_ALL_HILITES_QUESTION = 0xC29,
    NO_NEXT_HILITE_CAPTION = 0xC2A,
    NO_NEXT_HILITE = 0xC2B,
    NO_NEXT_SEARCH_HIT_CAPTION = 0xC2C,
    NO_NEXT_SEARCH_HIT = 0xC2D,
    COPY_TO_SEARCH_FAILED = 0xC2E,
    COPY_TO_NOTEBOOK_FAILED = 0xC2F,
    COPY_TO_JOURNAL_FAILED = 0xC30,
    COPY_FAILED = 0xC31,
    SELECT_TEXT_FIRST = 0xC32, ///< The text of the error box, whose caption tells what failed.
    ADD_HILITE_FAILED = 0xC3D,
    REMOVE_HILITE_FAILED_CAPTION = 0xC3E,
    REMOVE_HILITE_FAILED = 0xC3F,
    PRINT_STATUS = 0xC83, ///< Takes the number of the page just printed.
    RTF_TRAILER = 0xCE6,  ///< RTF; takes the copyright text.
};

/// The text of that number; empty when the group has none.
[[nodiscard]] ARTICLE_API std::string getString(int nGroup, int nId);
[[nodiscard]] ARTICLE_API std::string getString(StringId eId);
/// The text with the argument in the place of its "%s" or "%d".
[[nodiscard]] ARTICLE_API std::string formatString(StringId eId, std::string_view sArgument);

/// The text behind a key of a dialog template; empty when there is none. A key that begins with
/// "@" is looked up in the COMMON group, whatever the group given.
[[nodiscard]] ARTICLE_API std::string getStringForKey(StringGroup eGroup, std::string_view sKey);
/// Gives each control of the dialog that shows a key the text behind it. Exists only on Windows.
ARTICLE_API void replaceChildWindowStrings(StringGroup eGroup, CWnd& sDialog);
