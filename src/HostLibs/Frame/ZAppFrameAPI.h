#pragma once

#include "Platform/Export.h"
#include "Platform/Win32Fwd.h"

#include <string>

class CDC;
class CPalette;
class CRect;
class CWnd;
class Zdib;

enum class APP_COLORS { BACKGROUND, TEXT };
enum class APP_METRICS { BORDER_WIDTH };

/// What the engine asks of the host's frame. A host derives from it and installs its object with
/// setAppFrameAPI. The order of the virtual operations is part of the binary interface.
class ARTICLE_API ZAppFrameAPI {
public:
    ZAppFrameAPI();
    ZAppFrameAPI(const ZAppFrameAPI&);
    ZAppFrameAPI& operator=(const ZAppFrameAPI&);
    /// Uninstalls the frame if it is the installed one.
    virtual ~ZAppFrameAPI();

private:
    virtual void reserved1() {}
    virtual void reserved2() {}
    virtual void reserved3() {}

public:
    /// The text appended to everything that the reader copies.
    virtual const char* getCopyright() = 0;
    /// The markup printed at the foot of every page; by default that same text.
    virtual const char* getPrintCopyright();

    /// The palette that the engine draws with; null, the default, for none.
    virtual CPalette* getPalette();
    // The engine asks none of these three. By default: getPalette's answer; a COLORREF, black on
    // white; 0.
    virtual CPalette* getVideoPalette();
    virtual ULONG getColor(APP_COLORS eColor);
    virtual int getMetric(APP_METRICS eMetric);

    /// Carries out a command, such as that of a link the reader followed. It may open another
    /// article or close the article's window. The engine passes false and ignores the result.
    virtual HWND dispatch(const char* pszCommand, bool bFlag) = 0;
    /// Carries out a command in a given window. The engine never calls it.
    virtual HWND subDispatch(HWND hWindow, const char* pszCommand, bool bFlag) = 0;

    /// The engine never calls it; by default it does nothing.
    virtual void idleAction();
    /// An article window comes or goes. While one is registered, the host gives it idle time.
    virtual void registerChildWindow(CWnd* psWindow, bool bRegister) = 0;

private:
    virtual void reserved14() {}
    virtual void reserved15() {}
    virtual void reserved16() {}
    virtual void reserved17() {}
    virtual void reserved18() {}
    virtual void reserved19() {}

public:
    // For the host's own use. By default they do nothing, and answer an empty text or false.
    virtual const char* getHelpFileName();
    virtual bool paintWindowBackground(CDC& sDC, const CWnd& sWindow, const CRect& sArea,
                                       const CRect* psClip);
    virtual bool bluescreenBackground(const CWnd& sWindow, const CRect& sArea, Zdib& sPicture,
                                      int nMode, ULONG nKeyColor);
    virtual bool AddToolTip(CWnd* psWindow, const char* pszText, const RECT* psArea, unsigned nId);
    virtual void DelToolTip(CWnd* psWindow, unsigned nId);
    virtual bool playSound(const char* pszName, int nFlags);

    /// The same operations for a string.
    HWND dispatch(const std::string& sCommand, bool bFlag);
    HWND subDispatch(HWND hWindow, const std::string& sCommand, bool bFlag);
};

/// The installed frame. Never null: without one, it is a frame that ignores everything.
[[nodiscard]] ARTICLE_API ZAppFrameAPI* getAppFrameAPI();
/// Installs the host's frame, which the host keeps; null uninstalls it.
ARTICLE_API void setAppFrameAPI(ZAppFrameAPI* psFrame);
