#pragma once

// A macro, because the resource compiler reads it too.

#define IDC_PRINT_STATUS 201
