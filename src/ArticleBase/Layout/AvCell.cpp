/*
 * Runs the life of a cell. BeginLayout makes a builder, BuildMore drives it from paints or idle
 * steps, and when nothing remains the builder is dropped and bLoaded is set. RemoveAll goes back
 * to the start, so that a new layout can begin.
 */
#include "ArticleBase/Layout/AvCell.h"

#include "ArticleBase/Display/Viewport.h"
#include "ArticleBase/Layout/CellBuilder.h"
#include "ArticleBase/Layout/IdleLoadLimits.h"
#include "ArticleBase/Layout/SearchText.h"
#include "ArticleBase/Layout/TextSelector.h"
#include "Platform/Assert.h"

AvCell::AvCell(Viewport* _psViewport, bool _bOwnsItems)
    : ItemContainer(_bOwnsItems), psViewport(_psViewport) {}

AvCell::~AvCell() = default;

void AvCell::BeginLayout(ConverterBase& sConverter, uint32_t nWidth) {
    if (bLoaded)
        return;
    // A builder here means that a layout was begun but not finished; what it placed must go before
    // the new one starts.
    if (psBuilder)
        RemoveAll();
    sSize.cx = nWidth;
    psBuilder = ArtNew<CellBuilder>(*this, sConverter, eTextAlignment);
}

void AvCell::BeginLayout(ArtPtr<ConverterBase> psConverter, uint32_t nWidth, bool bInjectStartLinks,
                         const LinkGroupInfo* psLinkGroups) {
    // Tested here as well as in the call below, since a loaded cell has no builder to take the
    // converter.
    if (bLoaded)
        return;
    BeginLayout(*psConverter, nWidth);
    psBuilder->AdoptConverter(std::move(psConverter));
    psBuilder->SetLinkOptions(bInjectStartLinks, psLinkGroups);
}

bool AvCell::BuildMore(int32_t nYLimit, const std::string* psStopLabel, uint32_t nDeadline) {
    if (!psBuilder)
        return false;
    if (psBuilder->Build(nYLimit, psStopLabel, nDeadline))
        return true;

    bLoaded = true;
    psBuilder.reset();
    sLines.Compact();
    return false;
}

const LabelTable& AvCell::GetLabels() const {
    // One empty table serves every cell without labels, so that reading them creates none.
    static const LabelTable sNone;
    return psLabels ? *psLabels : sNone;
}

LabelTable& AvCell::EditLabels() {
    if (!psLabels)
        psLabels = ArtNew<LabelTable>();
    return *psLabels;
}

bool AvCell::DoIdleWork(bool& bMore) {
    bMore = !bLoaded;
    if (bLoaded)
        return false;
    ART_ASSERT(psBuilder);

    const IdleLoadLimits& sLimits = IdleLoadLimits::Get();
    const uint32_t nNow = psViewport->GetTickCount();
    // The unsigned difference survives a wrap of the tick count: from 0xFFFFFFF0 to 0x10 is 32
    // ticks. Returning early leaves bMore true, as work remains.
    if (nLastBuildTick != 0 && int64_t{nNow - nLastBuildTick} < sLimits.nMinimumInterval)
        return false;
    if (!BuildMore(0, nullptr, nNow + sLimits.nMaximumTime))
        return false;
    nLastBuildTick = psViewport->GetTickCount();
    return true;
}

void AvCell::RemoveAll() {
    // What may refer to the lines and items goes before the base class removes the items.
    psCapture = nullptr;
    psSelection.reset();
    psSearchText.reset();
    psBuilder.reset();
    sLines = {};
    psLabels.reset();
    bLoaded = false;
    ItemContainer::RemoveAll();
}

void AvCell::Display(const _POINT& sAt) {
    DisplayClipped(sAt, RECTANGLE({}, sSize));
}

void AvCell::DisplayClipped(const _POINT& sAt, const RECTANGLE& sClip) {
    // The deadline of 0 means that a paint waits until the clip's bottom is reached, however long
    // that takes.
    if (!bLoaded)
        BuildMore(sClip.bottom, nullptr, 0);
    ItemContainer::DisplayClipped(sAt, sClip);
}
