// Compiled twice: a host may include <windows.h> before our headers or after them.

#ifdef WINDOWS_FIRST
#include <windows.h>
#endif

#include "AllPublicHeaders.h"

#include <windows.h>

// The host still gets the whole of <windows.h>.
static_assert(sizeof(SHELLEXECUTEINFO) > 0 && sizeof(&FindText) > 0);

// A host overrides with the types that Windows programs use.
struct HostFile : ZFile {
    long Seek(long lOffset, int nOrigin) override;
};
struct HostFinder : ZEnhancedMediaFinder {
    bool searchRef(long lUId) override;
};
struct HostFrame : ZAppFrameAPI {
    COLORREF getColor(APP_COLORS eColor) override;
};
