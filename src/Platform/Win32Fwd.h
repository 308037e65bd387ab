#pragma once

// The Win32 types that portable headers pass along without looking into them.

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
