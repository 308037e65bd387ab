// What stands outside the lines: rules, tables and floating pictures.

#include "ArticleBase/Display/HorizontalRule.h"
#include "ArticleBase/Display/Viewport.h"
#include "ArticleBase/Foundation/Saturate.h"
#include "ArticleBase/Layout/AvCell.h"
#include "ArticleBase/Layout/CellBuilder.h"

#include <utility>

namespace {

/// In pixels of the screen.
constexpr int32_t RULE_HEIGHT = 10;

bool Floats(const DisplayableItem& sItem) {
    return sItem.GetAlignment() == Align::LEFT || sItem.GetAlignment() == Align::RIGHT;
}

} // namespace

void CellBuilder::PlaceImage(LabelledItem sImage) {
    if (Floats(*sImage.psItem))
        PlaceFloat(std::move(sImage));
    else
        AddInlineItem(std::move(sImage));
}

// A rule is as wide as the room that it finds, and goes down to where it has any, as a word does.
void CellBuilder::PlaceRule(LabelledItem sRule) {
    EndLine();
    const auto nHeight = Saturate<uint32_t>(sCell.GetViewport()->ScaleY(RULE_HEIGHT));
    const ItemSize sLeast{1, nHeight};
    sPen.MoveDownToFit(sLeast);
    if (sRule.sLabels.nCount > 0) {
        PlaceLabelsAtPen(sRule);
        // Injected links may have taken that place.
        sPen.MoveDownToFit(sLeast);
    }
    static_cast<HorizontalRule&>(*sRule.psItem).SetSize({sPen.GetLineWidth(), nHeight});
    sCell.AddItem(std::move(sRule.psItem), sPen.GetPosition());
    sPen.AdvanceLine(nHeight);
    NewLine();
}

void CellBuilder::PlaceTable(LabelledItem sTable) {
    if (Floats(*sTable.psItem)) {
        PlaceFloat(std::move(sTable));
        return;
    }
    EndLine();
    PlaceBlockItem(std::move(sTable));
}

/// Puts the item at the pen. A line that is being filled moves down below it.
void CellBuilder::PlaceBlockItem(LabelledItem sItem) {
    const ItemSize sSize = sItem.psItem->GetSize();
    sPen.MoveDownToFit(sSize);
    PlaceLabelsAtPen(sItem);
    // Injected links may have taken that place.
    sPen.MoveDownToFit(sSize);

    // It is the alignment of the text around the item that centres it, not its own.
    _POINT sAt = sPen.GetPosition();
    if (eAlignment == Align::CENTER && sSize.cx < sPen.GetLineWidth())
        sAt.X = SaturatingAdd(sAt.X, (sPen.GetLineWidth() - sSize.cx) / 2);
    sCell.AddItem(std::move(sItem.psItem), sAt);
    sPen.AdvanceLine(sSize.cy);
}

void CellBuilder::PlaceFloat(LabelledItem sItem) {
    asFloatQueue.push_back(std::move(sItem));
    if (IsLineEmpty())
        PlacePendingFloats();
}

// The label of one floating item can bring in thumbnails. They join the end of the queue.
void CellBuilder::PlacePendingFloats() {
    if (asFloatQueue.empty() || bPlacingFloats)
        return;

    bPlacingFloats = true;
    while (!asFloatQueue.empty()) {
        for (LabelledItem& sItem : std::exchange(asFloatQueue, {}))
            PlaceAtEdge(std::move(sItem));
    }
    bPlacingFloats = false;
}

void CellBuilder::PlaceAtEdge(LabelledItem sItem) {
    // The links come first, or the item would be drawn over them.
    InjectStartLinks();
    std::vector<std::string> asLabels = sPendingLabels.Take(sItem.sLabels);
    for (const std::string& sName : asLabels)
        InjectLinks(sName);

    const Side eSide = sItem.psItem->GetAlignment() == Align::RIGHT ? Side::RIGHT : Side::LEFT;
    const ItemSize sSize = sItem.psItem->GetSize();
    const _POINT sAt = sPen.FindFloatPosition(eSide, sSize);
    for (std::string& sName : asLabels)
        PlaceLabel(std::move(sName), sAt);
    sCell.AddItem(std::move(sItem.psItem), sAt);
    sPen.AddZone(eSide, RECTANGLE(sAt, sSize));
    // The line in hand has moved beside the float, and has to stand clear of its marker there.
    if (sMarker.psBullet)
        LeadPastMarker();
}
