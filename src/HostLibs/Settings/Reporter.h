#pragma once

#include "Platform/Export.h"

enum ZEReporterFlag {
    REPORT_NOTICE = 0,
    REPORT_WARNING = 1,
    REPORT_FAILURE = 2,
};

/// Shows a message to the reader and returns when it has been dismissed. The source file and line
/// go to the debugger only.
ARTICLE_API void reporter(const char* pszMessage, const char* pszCaption, ZEReporterFlag eFlag,
                          const char* pszSourceFile, int nLine);
