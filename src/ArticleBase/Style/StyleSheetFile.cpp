/*
 * Cuts each line at its first ';' and skips those that are then blank.
 */
#include "ArticleBase/Style/StyleSheetFile.h"

#include <cstring>

char* StyleSheetFile::NextLine() {
    while (char* pszLine = TextFile::NextLine()) {
        // Without a ';' this merely rewrites the terminating zero.
        pszLine[std::strcspn(pszLine, ";")] = '\0';
        if (!IsBlank(pszLine))
            return pszLine;
    }
    return nullptr;
}
