#include "HostLibs/Frame/ZDLL.h"

// The engine uses none of the host's records; including them here is what exports their members.
#include "HostLibs/Frame/ZRouteInfo.h"
#include "Platform/Win32.h"

ZModule::~ZModule() {
    if (hModule && bOwns)
        ::FreeLibrary(hModule);
}
