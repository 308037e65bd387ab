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

void CellBuilder::PlaceLabelsAtPen(const LabelledItem& sItem) {
    InjectStartLinks();
    PlaceLabelsAtPen(sPendingLabels.Take(sItem.sLabels));
}

void CellBuilder::PlaceLineStartLabels() {
    if (sPendingLabels.HasLineStartLabels())
        PlaceLabelsAtPen(sPendingLabels.TakeLineStartLabels());
}

// Links move the pen, so each label stands below its own links and above those of the next.
void CellBuilder::PlaceLabelsAtPen(std::vector<std::string> asNames) {
    for (std::string& sName : asNames) {
        InjectLinks(sName);
        PlaceLabel(std::move(sName), sPen.GetPosition());
    }
}

void CellBuilder::PlaceLabel(std::string sName, const _POINT& sAt) {
    bStopReached |= !sStopLabel.empty() && sName == sStopLabel;
    sCell.AddLabel(std::move(sName), sAt);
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
