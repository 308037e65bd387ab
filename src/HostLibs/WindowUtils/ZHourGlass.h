#pragma once

#include "Platform/Export.h"

/// Shows the wait cursor while it lives. The last of nested ones puts the earlier cursor back.
///
/// Without memory its operations throw std::bad_alloc, as a standard container does, and nothing
/// else.
class ARTICLE_API ZHourGlass {
public:
    ZHourGlass();
    ZHourGlass(const ZHourGlass&) : ZHourGlass() {}
    ZHourGlass& operator=(const ZHourGlass&);
    ~ZHourGlass(); // NOLINT(performance-trivially-destructible): not so on Windows
};
