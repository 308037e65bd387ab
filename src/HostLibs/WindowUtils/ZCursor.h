#pragma once

#include "Platform/Export.h"
#include "Platform/Win32Fwd.h"

enum class APP_CURSOR { ARROW = 1, LINK = 4, BUSY_ARROW = 6, BUSY_LINK = 7 };

/// A mouse cursor that the system owns.
///
/// Without memory its operations throw std::bad_alloc, as a standard container does, and nothing
/// else.
class ARTICLE_API ZCursor {
public:
    explicit ZCursor(HCURSOR _hCursor = nullptr) : hCursor(_hCursor) {}

    [[nodiscard]] HCURSOR GetHandle() const { return hCursor; }

private:
    HCURSOR hCursor;
};

/// Exists only on Windows.
[[nodiscard]] ARTICLE_API ZCursor GetAppCursor(APP_CURSOR eCursor);
