/*
 * Counts the living objects for the whole process, so the cursor comes back when the last one
 * ends, whatever their order.
 */
#include "HostLibs/WindowUtils/ZHourGlass.h"

#include "Platform/Win32.h"

namespace {

int nHourGlasses = 0;
HCURSOR hEarlierCursor = nullptr;

} // namespace

ZHourGlass::ZHourGlass() {
    HCURSOR hPrevious = ::SetCursor(::LoadCursor(nullptr, IDC_WAIT));
    // For a nested object hPrevious is normally the wait cursor itself, which must not replace the
    // saved one.
    if (nHourGlasses++ == 0)
        hEarlierCursor = hPrevious;
}

ZHourGlass::~ZHourGlass() {
    if (--nHourGlasses == 0)
        ::SetCursor(hEarlierCursor);
}
