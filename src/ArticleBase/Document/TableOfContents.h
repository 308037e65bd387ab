#pragma once

#include "HostLibs/Files/ZCmdLine.h"
#include "HostLibs/Settings/ZBookmark.h"
#include "Platform/Export.h"

/// The outline of the article that a command with a "uid" locates, without opening a window. Each
/// entry gives a bookmark: its name is the entry's plain text, indented by its level, and its
/// command opens the article there. Null when the article is not found or its outline has no entry.
[[nodiscard]] ARTICLE_API ZBookmarkList* GetTableOfContentsList(ZCmdLine& sCommand);

/// Frees such a list with its bookmarks. Null is ignored.
ARTICLE_API void ReleaseTableOfContentsList(ZBookmarkList* psList);
