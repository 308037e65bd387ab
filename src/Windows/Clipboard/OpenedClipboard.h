#pragma once

#include "Platform/Win32.h"

/// Holds the clipboard open for a window. It is false when there is no window, or when another
/// program has the clipboard.
class OpenedClipboard {
public:
    explicit OpenedClipboard(HWND _hOwner) : bOpen(_hOwner && OpenClipboard(_hOwner)) {}

    ~OpenedClipboard() {
        if (bOpen)
            CloseClipboard();
    }

    OpenedClipboard(const OpenedClipboard&) = delete;
    OpenedClipboard& operator=(const OpenedClipboard&) = delete;

    explicit operator bool() const { return bOpen; }

private:
    bool bOpen;
};
