/*
 * Decides from the kind of an open tag which later tag ends its element.
 */
#include "ArticleBase/Markup/AvTag.h"

bool AvTag::IsClosedBy(const AvTag& sOther) const {
    const Kind eOther = sOther.GetKind();
    switch (eKind) {
    case UNKNOWN:
        return true;
    case A:
    case TABLE:
        return sOther.IsEndOf(eKind);
    case TR:
        return eOther == TR || eOther == TABLE;
    case TD:
        return eOther == TD || eOther == TR || eOther == TABLE;
    // Either form will do, so a second P closes the first.
    default:
        return eOther == eKind;
    }
}
