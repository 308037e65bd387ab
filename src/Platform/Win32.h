#pragma once

// The one way to <windows.h>, which turns some of our own names into macros.

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif

#include <windows.h>

#include <commdlg.h>

#undef FindText
