// Shows a markup file in a real window, and prints how long its first paint and its whole layout
// took. Idle calls follow one another without a pause, so the times are the library's own.

#include "HostLibs/Files/ZCmdLine.h"
#include "Windows/ZArticleChildWindow.h"
#include "Windows/ZFrameChildWindow.h"
#include "support/TestFrame.h"
#include "support/TestProfile.h"
#include "support/TestStyleSheet.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

void DispatchMessages() {
    for (MSG sMessage; PeekMessageA(&sMessage, nullptr, 0, 0, PM_REMOVE);)
        DispatchMessageA(&sMessage);
}

} // namespace

int main(int nArguments, char** apszArguments) {
    if (nArguments != 2) {
        std::fputs("usage: window_probe FILE\n", stderr);
        return EXIT_FAILURE;
    }
    const TestProfile sProfile("[Article]\nMinimumIdleLoadInterval=0\n");
    TestStyleSheet::Install(sProfile);
    const TestFrame sFrame;
    CWnd sWindow;
    sWindow.Create(nullptr, "", WS_POPUP | WS_VISIBLE, {0, 0, 640, 480}, nullptr);
    const std::unique_ptr<ZArticleChildWindow> psArticle(ZArticleChildWindow::Make(sWindow));
    if (!psArticle)
        return EXIT_FAILURE;
    DispatchMessages();

    const auto sStart = std::chrono::steady_clock::now();
    const auto GetElapsed = [&] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - sStart)
            .count();
    };

    ZCmdLine sCommand("article");
    sCommand.AddParam("file", apszArguments[1]);
    psArticle->AcceptArticleCommand(sCommand.Get());
    DispatchMessages();
    const double fFirstPaint = GetElapsed();

    while (!psArticle->IsLoaded()) {
        static_cast<ZFrameChildWindow*>(sFrame.apsWindows.front())->DoIdleWork();
        DispatchMessages();
    }
    std::printf("first_screen_ms=%.1f full_ms=%.1f\n", fFirstPaint, GetElapsed());
    return EXIT_SUCCESS;
}
