// Compiled twice: a host may include <windows.h> before our headers or after them.

#ifdef WINDOWS_FIRST
#include <windows.h>
#endif

#include "AllPublicHeaders.h"

#include <windows.h>

// The host still gets the whole of <windows.h>.
static_assert(sizeof(SHELLEXECUTEINFO) > 0 && sizeof(&FindText) > 0);
