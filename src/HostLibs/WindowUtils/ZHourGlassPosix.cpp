#include "HostLibs/WindowUtils/ZHourGlass.h"

// Away from Windows the engine has no screen, and so no cursor to change.

ZHourGlass::ZHourGlass() = default;
ZHourGlass::~ZHourGlass() = default;
