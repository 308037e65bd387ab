#pragma once

#include "Platform/Export.h"
#include "Platform/Win32.h"
#include "WindowClasses/CRect.h"

/// A window. An object either creates its window, and then receives its messages and destroys it,
/// or merely refers to a window that was made elsewhere.
///
/// While there is no window the operations do nothing, where Win32 would take the null handle for
/// the whole screen. All objects belong to the one user-interface thread.
class ARTICLE_API CWnd {
public:
    CWnd() = default;

    /// Refers to a window without owning it or seeing its messages.
    explicit CWnd(HWND _hWnd) : hWnd(_hWnd) {}

    /// Destroys a window that the object created. WindowProc hears nothing of that: a class that
    /// needs its WM_DESTROY calls DestroyWindow in its own destructor.
    virtual ~CWnd();

    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    /// Null before the window is created and after it is destroyed.
    [[nodiscard]] HWND GetSafeHwnd() const { return hWnd; }
    operator HWND() const { return hWnd; }

    /// The object that created the window, or null.
    [[nodiscard]] static CWnd* FromHandle(HWND hWindow);

    /// The name of a window class with these properties, which is registered on first use. Null
    /// when it could not be.
    [[nodiscard]] static const char*
    RegisterWindowClass(UINT nClassStyle, HCURSOR hCursor = nullptr, HBRUSH hBackground = nullptr);

    /// Creates the window in a class from RegisterWindowClass or in one of the system's. A null
    /// class name stands for a plain one with the arrow cursor. False when no window was made.
    bool Create(const char* pszClass, const char* pszText, DWORD nStyle, const CRect& sPlace,
                HWND hParent, UINT nId = 0);

    /// Does nothing when the window is already on its way out.
    void DestroyWindow();

    /// The parent of a child window, the owner of a pop-up window.
    [[nodiscard]] HWND GetParent() const;

    [[nodiscard]] CRect GetClientRect() const;
    [[nodiscard]] POINT ClientToScreen(POINT sPoint) const;
    [[nodiscard]] POINT ScreenToClient(POINT sPoint) const;

    void MoveWindow(const CRect& sPlace) const;
    void SetText(const char* pszText) const;
    void SetFocus() const;

    /// A null rectangle stands for the whole client area.
    void InvalidateRect(const RECT* psRect, bool bErase) const;
    void UpdateWindow() const;

    LRESULT Send(UINT nMessage, WPARAM nWParam = 0, LPARAM nLParam = 0) const;
    void Post(UINT nMessage, WPARAM nWParam = 0, LPARAM nLParam = 0) const;

    void SetTimer(UINT_PTR nId, UINT nMilliseconds) const;
    void KillTimer(UINT_PTR nId) const;

    /// Answers the button that was pressed, or 0 when no box was shown. The texts are 8-bit also
    /// in a program that defines UNICODE: <windows.h> makes MessageBox either of these names, and
    /// both are this one operation.
    int MessageBoxA(const char* pszText, const char* pszCaption, UINT nType = MB_OK) const;
    int MessageBoxW(const char* pszText, const char* pszCaption, UINT nType = MB_OK) const;

protected:
    /// Receives the window's messages; this body gives them their default handling. A handler may
    /// end with the object's deletion.
    virtual LRESULT WindowProc(UINT nMessage, WPARAM nWParam, LPARAM nLParam);

    /// After a message whose handling ran out of memory, and so was left half done.
    virtual void OnMessageFailed() {}

    /// Takes over a window that the system made, to own it and see its messages first. Without
    /// memory it throws, and the window is left as it was.
    void Subclass(HWND hWindow);

private:
    static LRESULT CALLBACK RouteMessage(HWND hWindow, UINT nMessage, WPARAM nWParam,
                                         LPARAM nLParam);
    static LRESULT RouteGuarded(CWnd& sObject, HWND hWindow, UINT nMessage, WPARAM nWParam,
                                LPARAM nLParam);

    void Bind(HWND hWindow, WNDPROC psProc);
    void Unbind();

    HWND hWnd = nullptr;
    WNDPROC psDefaultProc = nullptr; ///< Null unless the window is the object's own.
    bool bDestroying = false;
};
