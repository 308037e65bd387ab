#pragma once

#include "HostLibs/Frame/ZAppFrameAPI.h"

#include <functional>
#include <string>
#include <vector>

/// A host frame that is installed while it lives, and records what the engine asks of it.
class TestFrame : public ZAppFrameAPI {
public:
    TestFrame() { setAppFrameAPI(this); }

    const char* getCopyright() override { return sCopyright.c_str(); }

    HWND dispatch(const char* pszCommand, bool /*bFlag*/) override {
        asCommands.emplace_back(pszCommand);
        if (sOnCommand)
            sOnCommand(pszCommand);
        return nullptr;
    }

    HWND subDispatch(HWND /*hWindow*/, const char* pszCommand, bool bFlag) override {
        return dispatch(pszCommand, bFlag);
    }

    void registerChildWindow(CWnd* psWindow, bool bRegister) override {
        if (bRegister)
            apsWindows.push_back(psWindow);
        else if (std::erase(apsWindows, psWindow) == 0)
            ++nStrayUnregistrations;
    }

    std::string sCopyright = "(c) The Test Press";
    /// Runs inside dispatch, where a real host follows the link.
    std::function<void(const std::string& sCommand)> sOnCommand;

    std::vector<std::string> asCommands;
    std::vector<CWnd*> apsWindows; ///< Those that are registered now.
    int nStrayUnregistrations = 0;
};
