/*
 * Moves the end of a range within its block and picks the comparison for article text.
 */
#include "ArticleBase/Foundation/CharRange.h"

#include "Platform/Assert.h"
#include "Platform/Text.h"

bool CharRange::ExtendTo(const CharRange& sOther) {
    ART_ASSERT(SharesDataWith(sOther));
    // An end before nStart would make the unsigned GetLength wrap; one equal to it leaves the
    // range empty.
    if (!SharesDataWith(sOther) || sOther.nLimit > GetSize() || sOther.nLimit < nStart)
        return false;
    nLimit = sOther.nLimit;
    return true;
}

bool CharRange::CompareText(std::string_view sA, std::string_view sB, bool bCaseSensitive,
                            bool bForeign) {
    if (bForeign)
        return Platform::EqualsInFrench(sA, sB, bCaseSensitive);
    return bCaseSensitive ? sA == sB : Platform::EqualsNoCase(sA, sB);
}
