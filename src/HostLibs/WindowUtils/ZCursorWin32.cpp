#include "HostLibs/WindowUtils/ZCursor.h"

#include "Platform/Win32.h"

ZCursor GetAppCursor(APP_CURSOR eCursor) {
    switch (eCursor) {
    case APP_CURSOR::ARROW:
        return ZCursor(::LoadCursor(nullptr, IDC_ARROW));
    case APP_CURSOR::BUSY_ARROW:
        return ZCursor(::LoadCursor(nullptr, IDC_APPSTARTING));
    // A link can be followed while the article is still loading.
    case APP_CURSOR::LINK:
    case APP_CURSOR::BUSY_LINK:
        return ZCursor(::LoadCursor(nullptr, IDC_HAND));
    }
    return ZCursor();
}
