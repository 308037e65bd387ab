#include "Platform/Win32.h"

#include <gtest/gtest.h>

namespace {

LRESULT CALLBACK CrashOnCreate(HWND hWnd, UINT nMessage, WPARAM nWParam, LPARAM nLParam) {
    static volatile int* volatile pnNowhere = nullptr;
    if (nMessage == WM_CREATE)
        *pnNowhere = 1;
    return DefWindowProcA(hWnd, nMessage, nWParam, nLParam);
}

} // namespace

// Only the crash can fail this program, and CTest expects it to fail.
TEST(CrashingTest, CrashesInAWindowProcedure) {
    WNDCLASSA sClass{};
    sClass.lpfnWndProc = CrashOnCreate;
    sClass.lpszClassName = "Crashing";
    RegisterClassA(&sClass);
    CreateWindowA(sClass.lpszClassName, "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr,
                  nullptr);
}
