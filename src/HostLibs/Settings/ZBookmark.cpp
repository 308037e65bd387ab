#include "HostLibs/Settings/ZBookmark.h"

// Defined here, so that what the library allocates is also freed by it.

ZBookmark::~ZBookmark() = default;

ZBookmarkList::~ZBookmarkList() = default;
