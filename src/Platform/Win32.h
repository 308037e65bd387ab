#pragma once

// The one way to <windows.h>, which turns some of our own names into macros. Public headers bring
// it into a host's code too, and there it must be what the host would have got by itself.

#ifdef ARTICLE_ENGINE_BUILD
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#endif

#include <windows.h>

#include <commdlg.h>

#ifdef ARTICLE_ENGINE_BUILD
#undef FindText
#endif
