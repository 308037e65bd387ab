#pragma once

#include "Platform/Export.h"

extern "C" {

/// Spells a string of database characters in the ANSI code page, dropping the tags of the older
/// markup. It ends at nSourceLength or at a zero byte. The result is cut to fit and is terminated,
/// unless a pointer is null or the size is 0: then nothing is written. Always answers 1.
ARTICLE_API int ConvertStringToAnsi(const char* pacSource, unsigned short nSourceLength,
                                    char* pszDestination, unsigned short nDestinationSize);

/// The same in ASCII.
ARTICLE_API int ConvertStringToAscii(const char* pacSource, unsigned short nSourceLength,
                                     char* pszDestination, unsigned short nDestinationSize);
}
