/*
 * Splits a line at '=', so that "DragSelect=false" gives a name and a value.
 */
#include "ArticleBase/Style/StyleOption.h"

#include "ArticleBase/Foundation/TextFile.h"
#include "HostLibs/Settings/ZStringParser.h"

bool StyleOption::Read(TextFile& sFile) {
    if (!sFile.SkipBlankLines())
        return false;
    ZStringParser sTokens(sFile.CurrentLine(), "=", true);
    sName = *sTokens.GetNext("");
    const std::string* psValue = sTokens.GetNext();
    // sName is already overwritten here, so after false only the file's position is unchanged.
    if (!psValue)
        return false;
    sValue = *psValue;
    sFile.NextLine();
    return true;
}
