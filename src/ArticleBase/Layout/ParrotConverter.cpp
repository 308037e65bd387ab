/*
 * Hands out recorded items in order by moving them from the owner's storage, which has to outlive
 * this converter.
 */
#include "ArticleBase/Layout/ParrotConverter.h"

#include "ArticleBase/Layout/NormalStyle.h"

#include <utility>

ConvertedItem ParrotConverter::GetNext() {
    if (IsDone())
        return {};
    ConvertedItem sNext = std::move(asRemaining.front());
    asRemaining = asRemaining.subspan(1);
    return sNext;
}

DisplayInfo ParrotConverter::GetBlankDisplayInfo(Viewport* psViewport) {
    // Looked up until a font is found, then kept for later calls.
    if (psViewport && sBlankDisplayInfo.GetFontID() == INVALID_FONT_ID) {
        if (AvStyle* psStyle = FindNormalStyle(*psViewport))
            sBlankDisplayInfo = DisplayInfo(psViewport->GetFont(*psStyle, {}, 0), {});
    }
    return sBlankDisplayInfo;
}
