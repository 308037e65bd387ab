#pragma once

#include "HostLibs/Frame/ZAppFrameAPI.h"
#include "WindowClasses/CWnd.h"
#include "Windows/ZArticleChildWindow.h"
#include "Windows/ZFrameChildWindow.h"

#include <memory>
#include <string>
#include <vector>

class ZGroupLink;

/// The host's main window: a menu, the engine's article window and a status line.
class HostFrame : public CWnd, public ZAppFrameAPI {
public:
    HostFrame() { setAppFrameAPI(this); }
    ~HostFrame() override { DestroyWindow(); }

    /// Creates the window, still hidden.
    bool Open(HINSTANCE hProgram);

    /// Lets the engine lay out a little more. False when there is nothing to do for now.
    bool DoIdleWork();

    const char* getCopyright() override { return "From The Shore Almanac, a sample database."; }
    HWND dispatch(const char* pszCommand, bool bFlag) override;
    HWND subDispatch(HWND hWindow, const char* pszCommand, bool bFlag) override;
    void registerChildWindow(CWnd* psWindow, bool bRegister) override;

private:
    LRESULT WindowProc(UINT nMessage, WPARAM nWParam, LPARAM nLParam) override;

    void Arrange();
    void UpdateCaption();
    void PrepareMenu(HMENU hMenu);
    void FillContentsMenu(HMENU hMenu);
    void RunMenuItem(UINT nId);
    void ShowGroupLinkMenu(const ZGroupLink& sGroup, POINT sPlace);

    std::unique_ptr<ZArticleChildWindow> psArticle;
    ZFrameChildWindow* psIdleWindow = nullptr;
    CWnd sStatusLine;
    std::string sCaption;
    std::vector<std::string> asSectionCommands;
};
