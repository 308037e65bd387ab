#pragma once

// The Win32 types that portable headers pass along without looking into them.

#include <cstdint>

struct HINSTANCE__;
struct HICON__;
struct HPALETTE__;
struct HWND__;
struct tagBITMAPINFO;
struct tagRECT;

using BITMAPINFO = tagBITMAPINFO;
using HCURSOR = HICON__*;
using HINSTANCE = HINSTANCE__*;
using HPALETTE = HPALETTE__*;
using HWND = HWND__*;
using RECT = tagRECT;

// The long of a Windows host, which has 32 bits. An int32_t in its place would keep the host from
// overriding a virtual operation with the types that it uses everywhere else.
#ifdef _WIN32
using LONG = long;
using ULONG = unsigned long;
#else
using LONG = int32_t;
using ULONG = uint32_t;
#endif
