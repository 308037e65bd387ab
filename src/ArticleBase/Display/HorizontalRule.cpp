/*
 * Leaves the drawing of the rule to the viewport.
 */
#include "ArticleBase/Display/HorizontalRule.h"

#include "ArticleBase/Display/Viewport.h"

void HorizontalRule::Display(const _POINT& sAt) {
    GetViewport()->DrawHorizontalRule(*this, sAt);
}
