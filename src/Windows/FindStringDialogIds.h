#pragma once

// Macros, because the resource compiler reads them too.

#define IDC_FIND_TEXT 201
#define IDC_FIND_NEXT 204
