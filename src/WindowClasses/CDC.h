#pragma once

#include "Platform/Export.h"
#include "Platform/Win32.h"

class CWnd;

/// Owns a device context. Drawing is plain GDI on the handle.
class ARTICLE_API CDC {
public:
    /// Takes over a memory or printer context, to delete it.
    explicit CDC(HDC _hDC) : hDC(_hDC) {}
    virtual ~CDC();

    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    [[nodiscard]] HDC GetSafeHdc() const { return hDC; }
    operator HDC() const { return hDC; }

    /// Gives the context up without deleting it.
    HDC Detach();

private:
    HDC hDC;
};

/// The context of a window's client area; its handle is null when the window is gone.
class ARTICLE_API CClientDC : public CDC {
public:
    explicit CClientDC(const CWnd& _sWindow);
    ~CClientDC() override;

private:
    HWND hWindow;
};

/// The context of a whole window; of the screen when the window is null.
class ARTICLE_API CWindowDC : public CDC {
public:
    explicit CWindowDC(HWND _hWindow = nullptr);
    ~CWindowDC() override;

private:
    HWND hWindow;
};

/// The context of one WM_PAINT.
class ARTICLE_API CPaintDC : public CDC {
public:
    explicit CPaintDC(const CWnd& _sWindow);
    ~CPaintDC() override;

private:
    CPaintDC(HWND _hWindow, PAINTSTRUCT&& _sPaint);

    HWND hWindow;
    PAINTSTRUCT sPaint;
};
