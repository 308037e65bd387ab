#pragma once

// The window messages and commands that pass between a host and its article window.

#include "Platform/Win32.h"

// From the host to the window that ZArticleChildWindow::Make gave it.

/// wParam is an ArticleCommand.
inline constexpr UINT AWM_ARTICLE_COMMAND = 0x609;
/// Reaches the article window, which ignores it.
inline constexpr UINT AWM_RESERVED_60A = 0x60A;
/// Gives the article the keyboard focus.
inline constexpr UINT AWM_FOCUS_ARTICLE = 0x60B;
/// Lays the article out again.
inline constexpr UINT AWM_REBUILD = 0x60C;
/// Prints the article.
inline constexpr UINT AWM_PRINT = 0x610;

// Sent to the parent of that window. Pointers are valid only during the call.

/// A group link was clicked. wParam is the POINT* on the screen, lParam the ZGroupLink*.
inline constexpr UINT AWM_GROUP_LINK_MENU = 0x60D;
/// lParam is the article's title, a const char*.
inline constexpr UINT AWM_TITLE = 0x612;
/// wParam and lParam are x and y of a screen point in the article.
inline constexpr UINT AWM_CONTEXT_POINT = 0x411;

// Posted by the article to that window. wParam is 1 for the horizontal bar, 0 for the vertical.

inline constexpr UINT AWM_SHOW_SCROLLBAR = 0x60E;
inline constexpr UINT AWM_HIDE_SCROLLBAR = 0x60F;

/// What AWM_ARTICLE_COMMAND asks for.
namespace ArticleCommand {
enum Code : WPARAM { SEARCH_SELECTION = 1, COPY_SELECTION = 2 };
}

/// The WM_COMMAND ids of the window that GetArticleWindowHandle answers.
namespace ArticleWindowCommand {
enum Id : WORD { WORD_PROCESSOR_PASTE = 804, ADD_USER_HILITE = 813, PRINT = 7308 };
}
