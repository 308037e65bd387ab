#pragma once

#include "ArticleBase/Display/Viewport.h"
#include "ArticleBase/Style/StyleSheet.h"

/// The style of plain text in the active group of the viewport's sheet; null when it has none.
[[nodiscard]] inline AvStyle* FindNormalStyle(const Viewport& sViewport) {
    return sViewport.GetStyleSheet()->GetStyleFromName(AvStyle::NORMAL);
}
