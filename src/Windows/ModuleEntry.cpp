/*
 * Registers the extension module when a process loads the DLL, and unregisters it on detach.
 */
#include "WindowClasses/ExtensionModule.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD nReason, LPVOID) {
    if (nReason == DLL_PROCESS_ATTACH)
        ExtensionModule::Register(hInstance);
    else if (nReason == DLL_PROCESS_DETACH)
        ExtensionModule::Unregister();
    return TRUE;
}
