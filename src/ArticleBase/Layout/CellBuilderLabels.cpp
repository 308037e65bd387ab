// Labels, and the links of the link database that are injected at them.

#include "ArticleBase/Layout/AvCell.h"
#include "ArticleBase/Layout/CellBuilder.h"
#include "ArticleBase/Layout/GroupInjectedLinks.h"
#include "ArticleBase/Links/InjectedLinkList.h"
#include "ArticleBase/Links/ThumbnailLink.h"

#include <utility>

namespace {

constexpr int32_t MIN_THUMBNAIL_HSPACE = 5;

} // namespace

std::vector<std::string> CellBuilder::InjectLinksAbove(const LabelledItem& sItem) {
    InjectStartLinks();
    std::vector<std::string> asNames = sPendingLabels.Take(sItem.sLabels);
    for (const std::string& sName : asNames)
        InjectLinks(sName);
    return asNames;
}

void CellBuilder::PlaceLabels(std::vector<std::string> asNames, const _POINT& sAt) {
    for (std::string& sName : asNames) {
        bStopReached |= !sStopLabel.empty() && sName == sStopLabel;
        sCell.AddLabel(std::move(sName), sAt);
    }
}

void CellBuilder::PlaceLabelsAtPen(const LabelledItem& sItem) {
    // The links move the pen, so it is read after them.
    std::vector<std::string> asNames = InjectLinksAbove(sItem);
    PlaceLabels(std::move(asNames), sPen.GetPosition());
}

void CellBuilder::PlaceLineStartLabels() {
    if (!sPendingLabels.HasLineStartLabels())
        return;
    std::vector<std::string> asNames = sPendingLabels.TakeLineStartLabels();
    for (const std::string& sName : asNames)
        InjectLinks(sName);
    PlaceLabels(std::move(asNames), sPen.GetPosition());
}

/// The links that name no label stand at the first label, table or floating item, or else at the
/// end of the cell.
void CellBuilder::InjectStartLinks() {
    if (std::exchange(bInjectStartLinks, false))
        InjectLinks({});
}

void CellBuilder::InjectLinks(const std::string& sLabel) {
    if (!psInjectedLinks)
        return;
    ArtPointerVector<ZLink> apsLinks = psInjectedLinks->CopyLinksNamed(sLabel);
    if (psLinkGroups)
        GroupInjectedLinks(apsLinks, *psLinkGroups);

    for (const auto& psLink : apsLinks) {
        if (const auto* psThumbnail = dynamic_cast<const ThumbnailLink*>(psLink.get()))
            PlaceThumbnail(*psThumbnail);
        else if (auto psItem =
                     sConverter.MakeLinkItem(psLink->GetCommandString(), psLink->GetName()))
            PlaceBlockItem({std::move(psItem), {}});
    }
}

void CellBuilder::PlaceThumbnail(const ThumbnailLink& sLink) {
    ArtPtr<Image> psImage =
        sConverter.MakeThumbnailImage(sLink.GetCommandString(), sLink.GetThumb());
    if (!psImage)
        return;
    // A thumbnail always floats; one that asks for the centre goes to the right.
    if (psImage->GetAlignment() == Align::NONE)
        psImage->SetAlignment(sPen.HasBodyIndent() ? Align::RIGHT : Align::LEFT);
    else if (psImage->GetAlignment() == Align::CENTER)
        psImage->SetAlignment(Align::RIGHT);
    if (psImage->GetHSpace() < MIN_THUMBNAIL_HSPACE)
        psImage->SetHSpace(MIN_THUMBNAIL_HSPACE);
    PlaceFloat({std::move(psImage), {}});
}
