// ArticleHost [FILE] shows the first article of the sample database, or a file of markup.

#include "HostFrame.h"
#include "MenuIds.h"

#include "HostLibs/Files/HostPaths.h"
#include "HostLibs/Files/ZCmdLine.h"
#include "HostLibs/Files/ZFile.h"
#include "HostLibs/Media/ZDBConfig.h"

#include <cstdio>
#include <cstdlib>

namespace {

/// Speaks to the terminal if the program was started from one.
int Fail(const std::string& sMessage) {
    if (GetFileType(GetStdHandle(STD_ERROR_HANDLE)) != FILE_TYPE_UNKNOWN)
        std::fprintf(stderr, "ArticleHost: %s\n", sMessage.c_str());
    else
        MessageBoxA(nullptr, sMessage.c_str(), "Article Host", MB_ICONERROR);
    return EXIT_FAILURE;
}

/// The engine shows an empty window when one of these is missing, so it is for the host to tell.
std::vector<std::string> ListNeededFiles() {
    const HostPaths& sPaths = GetHostPaths();
    std::vector<std::string> asFiles = {sPaths.sProgramDir + "brimlows.sty",
                                        sPaths.sDefaultProfile};
    for (const ZDBInfo* psDatabase : ZDBConfig::GetAllDBs())
        asFiles.push_back(psDatabase->getMediaHeader());
    return asFiles;
}

/// The engine lays out most of an article while no message is waiting.
int RunMessageLoop(HostFrame& sFrame, HACCEL hShortcuts) {
    for (MSG sMessage{};;) {
        while (!PeekMessage(&sMessage, nullptr, 0, 0, PM_NOREMOVE) && sFrame.DoIdleWork()) {
        }
        if (GetMessage(&sMessage, nullptr, 0, 0) <= 0)
            return static_cast<int>(sMessage.wParam);

        // Keys typed in the engine's find dialog are not for our menu.
        const bool bOurs = GetAncestor(sMessage.hwnd, GA_ROOT) == sFrame;
        if (!bOurs || !TranslateAccelerator(sFrame, hShortcuts, &sMessage)) {
            TranslateMessage(&sMessage);
            DispatchMessage(&sMessage);
        }
    }
}

} // namespace

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE /*hPrevInstance*/, char* /*pszArguments*/,
                   int nShowCmd) {
    SetHostPaths({.sProgramDir = GetHostPaths().sProgramDir + "sample"});

    std::vector<std::string> asNeededFiles = ListNeededFiles();
    ZCmdLine sCommand("article uid=1");
    if (__argc > 1) {
        asNeededFiles.emplace_back(__argv[1]);
        sCommand = "article";
        sCommand.AddParam("file", __argv[1]);
    }
    for (const std::string& sFile : asNeededFiles) {
        if (!ZFile(sFile, ZFile::MODE_READ).IsOpen())
            return Fail("Cannot read " + sFile);
    }

    HostFrame sFrame;
    if (!sFrame.Open(hInstance))
        return Fail("Cannot create the window");
    sFrame.dispatch(sCommand.Get(), false);
    ShowWindow(sFrame, nShowCmd);
    return RunMessageLoop(sFrame, LoadAccelerators(hInstance, MAKEINTRESOURCE(ID_SHORTCUTS)));
}
