#pragma once

#include "Platform/Win32.h"

/// The DLL as the window classes know it: where dialog templates are found, and to whom the
/// registered window classes belong.
namespace ExtensionModule {

void Register(HINSTANCE hModule);

/// Also unregisters the window classes, whose procedure is about to be unloaded.
void Unregister();

[[nodiscard]] HINSTANCE GetInstance();

/// Gives the class a name made from its style, cursor and brush, and registers it once. The name
/// stays valid until Unregister. Null when the class could not be registered.
[[nodiscard]] const char* RegisterWindowClass(WNDCLASSA sClass);

} // namespace ExtensionModule
