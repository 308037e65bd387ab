// Keeps the Wine desktop open for as long as it runs, and says when the desktop is there.
//
// Wine closes the desktop about a second after the last program that used it has ended, and the
// next program starts a new desktop and waits for it. Tests that run one program after another
// start each about that long after the last, racing the close, so something must hold the desktop.

#include "Platform/Win32.h"

#include <cstdio>

int main() {
    if (!GetDesktopWindow())
        return 1;
    std::puts("ready");
    std::fflush(stdout);
    Sleep(INFINITE);
}
