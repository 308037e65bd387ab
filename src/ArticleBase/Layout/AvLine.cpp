#include "ArticleBase/Layout/AvLine.h"

#include "ArticleBase/Display/Viewport.h"
#include "ArticleBase/Layout/WordInLine.h"

bool AvLine::NeedsBlankBefore(const AvLine& sNext) {
    if (!bEndsWord || sNext.IsParagraphBreak())
        return false;
    const WordInLine* psLastWord = GetLastWord();
    return psLastWord && !psLastWord->GetText().ends_with(' ');
}

void AvLine::Erase(const _POINT& sAt) {
    psViewport->EraseUnderItem(*this, sAt);
}
