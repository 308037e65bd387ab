// What the mouse does in an article: the cursor, clicks and the selection.

#include "ArticleBase/Document/ArticleCell.h"
#include "ArticleBase/Document/HTMLArticle.h"
#include "ArticleBase/Links/Reference.h"
#include "ArticleBase/Links/ZGroupLink.h"

#include <algorithm>

// The point is relative to the view, so the scroll position is added to get the place in the
// document. Nothing is hit without a root cell or while printing.
DisplayableItem* HTMLArticle::HitTest(_POINT sPoint) const {
    return psCell && !IsPrinting() ? psCell->FindItemAt(sPoint + sScroll.sPos) : nullptr;
}

void HTMLArticle::UpdateCursorAt(int32_t lX, int32_t lY) {
    UpdateCursor({lX, lY});
}

void HTMLArticle::UpdateCursor(_POINT sPoint) const {
    if (!psScreenViewport)
        return;
    const DisplayableItem* psItem = HitTest(sPoint);
    const bool bOverLink = psItem && psItem->GetLink();
    // CreateRootCell doesn't queue the root cell in low-memory mode, so it can stay partly loaded
    // there, and that must not count as being busy.
    psScreenViewport->SetCursor(bOverLink ? Viewport::Cursor::LINK : Viewport::Cursor::NORMAL,
                                IsLoading() && !IsLowMemMode());
}

void HTMLArticle::OnClick(_POINT sPoint) {
    EndSelection();
    const DisplayableItem* psItem = HitTest(sPoint);
    if (!psItem || !psItem->GetLink())
        return;

    // Following the link may free the item, so the link needs an owner of its own.
    const LinkHandle sHandle = psItem->GetLinkHandle();
    const Reference& sLink = *sHandle.Get();
    if (sLink.IsGroupLink()) {
        ZGroupLink sGroup(sLink.GetLinkTargetString());
        psScreenViewport->PassGroupLinkToHost(sGroup, sPoint);
    } else {
        sLink.Execute();
    }
}

void HTMLArticle::ExtendSelection(_POINT sPoint) {
    if (!psCell || IsPrinting())
        return;

    const auto lHeight = Saturate<int32_t>(GetViewSize().cy);
    const bool bAbove = sPoint.Y < 0;
    const bool bBelow = sPoint.Y >= lHeight;
    // In a view 300 high, a pointer at 350 is tracked at 298 and one at -20 at 0. The outer limit
    // also keeps a view less than two pixels high from giving a negative Y.
    sPoint.Y = std::max(bBelow ? lHeight - 2 : sPoint.Y, 0);
    if (!psCell->TrackMouse(sPoint + sScroll.sPos, sScroll.sPos))
        return;
    // With the pointer outside the view, a call that TrackMouse accepts also moves the view one
    // line, so the selection can grow past the edge.
    if (bAbove || bBelow)
        LineScroll(bAbove ? ArtGlobal::UP : ArtGlobal::DOWN);
}

void HTMLArticle::EndSelection() {
    if (psCell)
        psCell->EndDrag(sScroll.sPos);
}

bool HTMLArticle::HasTextSelection() const {
    return psCell && psCell->GetSelection();
}

bool HTMLArticle::CopySelection(bool bWithCopyright, uint32_t nFormats) {
    return psCell && psCell->CopySelectedText(bWithCopyright, nFormats);
}
