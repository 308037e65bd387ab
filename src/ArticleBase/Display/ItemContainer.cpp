/*
 * Keeps items at positions in an EntryList, and finds them by item, point, area or row. AddItem()
 * and AppendContainer() go through Place(), which links an item to this container, records its
 * rectangle and grows the content size; PrependContainer() shifts the list and does the rest
 * itself. Positions are relative to the container, so FindItemAt() subtracts an entry's position
 * on the way down, and InvalidateItem() adds it on the way up. bOwnsItems decides whether items
 * are deleted with the container, and which of the adding methods may be used.
 */
#include "ArticleBase/Display/ItemContainer.h"

#include "Platform/Assert.h"

#include <algorithm>
#include <limits>

namespace {

/// The search for the nearest entry stays within one band of this many rows.
constexpr int32_t BAND_HEIGHT = 1024;

/// A page is broken early only when more than one in so many of its rows is filled.
constexpr uint32_t MIN_PAGE_SHARE = 5;

// How far an item extends from the container's origin: 50 for one that starts at 20 and is 30
// long. One that ends before the origin counts as 0.
uint32_t GetReach(int32_t nStart, uint32_t nLength) {
    return Saturate<uint32_t>(SaturatingAdd(nStart, nLength));
}

} // namespace

ItemContainer::~ItemContainer() {
    DeleteOwnedItems();
}

void ItemContainer::DisplayClipped(const _POINT& sAt, const RECTANGLE& sClip) {
    for (const ItemAndPosition& sEntry : FindEntriesIn(sClip)) {
        if (sEntry.GetItem().NeedsClipRect()) {
            // A new rectangle for each entry, because DisplayOffsetFrom() changes it to the item's
            // coordinates.
            RECTANGLE sVisible = sEntry.GetDisplayRect().ClippedTo(sClip);
            sEntry.DisplayOffsetFrom(sAt, sVisible);
        } else {
            sEntry.DisplayOffsetFrom(sAt);
        }
    }
}

DisplayableItem* ItemContainer::FindItemAt(const _POINT& sPoint) {
    const std::optional<ItemAndPosition> sEntry = FindItemAndPositionAt(sPoint);
    // The search goes on inside the item found, so a nested container can answer with one of its
    // own items. GetItemAt() stops at the direct entry.
    return sEntry ? sEntry->GetItem().FindItemAt(sPoint - sEntry->GetDisplayPoint()) : nullptr;
}

void ItemContainer::InvalidateItem(DisplayableItem& sItem, const RECTANGLE& sRect) {
    if (!psParent)
        return;
    // The parent knows this container and not the item, so the request goes up in the container's
    // name, with the rectangle moved to match. An item that isn't in the list is ignored.
    if (const std::optional<ItemAndPosition> sEntry = FindItem(sItem))
        psParent->InvalidateItem(*this, sRect.MovedBy(sEntry->GetDisplayPoint()));
}

void ItemContainer::RemoveAll() {
    // The list holds the only pointers used for deleting, so the items must go before it is
    // cleared.
    DeleteOwnedItems();
    sEntries.Clear();
    nContentHeight = 0;
}

DisplayableItem* ItemContainer::GetItemAt(const _POINT& sPoint) const {
    const std::optional<ItemAndPosition> sEntry = FindItemAndPositionAt(sPoint);
    return sEntry ? &sEntry->GetItem() : nullptr;
}

void ItemContainer::AddItem(ArtPtr<DisplayableItem> psItem, const _POINT& sAt) {
    ART_ASSERT(bOwnsItems);
    Place(*psItem, sAt);
    // The container owns the item only once it is placed.
    static_cast<void>(psItem.release());
}

void ItemContainer::AppendContainer(const ItemContainer& sOther) {
    ART_ASSERT(!bOwnsItems);
    // Fixed before the loop, because Place() raises nContentHeight with the entries it adds.
    const _POINT sOffset{0, static_cast<int32_t>(nContentHeight)};
    for (size_t nIndex = 0; nIndex < sOther.GetNumberOfEntries(); ++nIndex) {
        const ItemAndPosition sEntry = sOther.GetEntry(nIndex);
        Place(sEntry.GetItem(), sEntry.GetDisplayPoint() + sOffset);
    }
}

void ItemContainer::PrependContainer(const ItemContainer& sOther) {
    ART_ASSERT(!bOwnsItems);
    // With a height of 40 in sOther, an entry at row 100 moves to 140, and sOther's entries keep
    // their positions. The items themselves still have to be linked to this container, which the
    // loop below does.
    sEntries.Prepend(sOther.sEntries, sOther.nContentHeight);
    for (size_t nIndex = 0; nIndex < sOther.GetNumberOfEntries(); ++nIndex)
        sOther.GetEntry(nIndex).GetItem().SetContainer(this);
    SetContentHeight(nContentHeight + sOther.nContentHeight);
    nContentWidth = std::max(nContentWidth, sOther.nContentWidth);
}

void ItemContainer::SetAllSelected(bool bSelect) {
    for (size_t nIndex = 0; nIndex < GetNumberOfEntries(); ++nIndex) {
        DisplayableItem& sItem = GetEntry(nIndex).GetItem();
        if (bSelect)
            sItem.Select();
        else
            sItem.Unselect();
    }
}

void ItemContainer::SetContentHeight(uint32_t nHeight) {
    nContentHeight = GetReach(0, nHeight);
}

std::optional<ItemAndPosition> ItemContainer::FindItem(const DisplayableItem& sItem) const {
    const std::optional<size_t> nIndex = FindIndexOf(sItem);
    return nIndex ? std::optional(GetEntry(*nIndex)) : std::nullopt;
}

std::vector<ItemAndPosition> ItemContainer::FindEntriesIn(const RECTANGLE& sArea) const {
    const std::vector<size_t> sIndices = sEntries.FindMeeting(sArea);
    std::vector<ItemAndPosition> sFound;
    sFound.reserve(sIndices.size());
    for (const size_t nIndex : sIndices)
        sFound.push_back(GetEntry(nIndex));
    return sFound;
}

std::optional<ItemAndPosition> ItemContainer::FindItemAndPositionAt(const _POINT& sPoint) const {
    // A point left of or above the container hits nothing, even where an entry extends to negative
    // coordinates.
    if (sPoint.X < 0 || sPoint.Y < 0)
        return std::nullopt;
    return FindNearestIn(RECTANGLE(sPoint, {1, 1}), sPoint);
}

std::optional<ItemAndPosition>
ItemContainer::FindNearestItemAndPosition(const _POINT& sPoint) const {
    // An entry that ends on the row just above a band counts as part of it.
    const int32_t nBandTop = std::max(sPoint.Y, 0) / BAND_HEIGHT * BAND_HEIGHT;
    return FindNearestIn({std::numeric_limits<int32_t>::min(), nBandTop - 1,
                          std::numeric_limits<int32_t>::max(), nBandTop + (BAND_HEIGHT - 1)},
                         sPoint);
}

std::optional<size_t> ItemContainer::FindIndexAtY(int32_t lY) const {
    if (GetNumberOfEntries() == 0)
        return std::nullopt;
    // The last entry whose top is at or above lY, or the first entry when all lie lower. With tops
    // 0, 20 and 40, row 25 gives index 1 and row -5 gives index 0.
    return std::max<size_t>(sEntries.CountDownTo(lY), 1) - 1;
}

std::optional<size_t> ItemContainer::FindFirstIndexFromY(int32_t lY) const {
    const std::optional<size_t> nIndex = FindIndexAtY(lY);
    // FindIndexAtY() may give an entry that starts above lY; then the one after it is wanted. With
    // tops 0, 20 and 40, row 20 gives index 1, row 25 gives index 2, and row 50 gives none.
    if (!nIndex || GetEntry(*nIndex).GetDisplayRect().top >= lY)
        return nIndex;
    return *nIndex + 1 < GetNumberOfEntries() ? std::optional(*nIndex + 1) : std::nullopt;
}

int32_t ItemContainer::FindPageBreak(int32_t lTop, uint32_t nHeight) const {
    const std::optional<size_t> nFirst = FindIndexAtY(lTop);
    if (!nFirst)
        return 0;
    // The last row of the page. For a top of 100 and a height of 500 it is 599, and lEarliest is
    // 200.
    const int32_t lEnd = SaturatingAdd(lTop, int64_t{nHeight} - 1);
    const int32_t lEarliest = SaturatingAdd(lTop, nHeight / MIN_PAGE_SHARE);
    for (size_t nIndex = *nFirst; nIndex < GetNumberOfEntries(); ++nIndex) {
        const RECTANGLE sRect = GetEntry(nIndex).GetDisplayRect();
        // The first entry that crosses the end decides. In that example, one from 580 to 620 moves
        // the break up to 580, so that it isn't cut. One from 150 to 700 is cut at 599, since
        // breaking at 150 would leave the page nearly empty.
        if (sRect.bottom > lEnd)
            return sRect.top < lEnd && sRect.top > lEarliest ? sRect.top : lEnd;
    }
    return lEnd;
}

void ItemContainer::Place(DisplayableItem& sItem, const _POINT& sAt) {
    sItem.SetContainer(this);
    const ItemSize sSize = sItem.GetSize();
    // The entry keeps the size that the item has now; a later change of the item's size does not
    // reach the list.
    sEntries.Add(sItem, RECTANGLE(sAt, sSize));
    nContentHeight = std::max(nContentHeight, GetReach(sAt.Y, sSize.cy));
    nContentWidth = std::max(nContentWidth, GetReach(sAt.X, sSize.cx));
}

std::optional<ItemAndPosition> ItemContainer::FindNearestIn(const RECTANGLE& sArea,
                                                            const _POINT& sPoint) const {
    std::optional<size_t> nBest;
    int32_t nBestDistance = 0;
    for (const size_t nIndex : sEntries.FindMeeting(sArea)) {
        const RECTANGLE sRect = GetEntry(nIndex).GetDisplayRect();
        // Bottoms are inclusive, so an entry without height has its bottom above its top. It can't
        // be hit.
        if (sRect.bottom < sRect.top)
            continue;
        const int32_t nDistance = sRect.DistanceTo(sPoint);
        // Entries that overlap at the point are all at distance 0. They come in order of their
        // tops, so the order of placement has to be asked for separately.
        if (!nBest || nDistance < nBestDistance ||
            (nDistance == nBestDistance && sEntries.WasPlacedBefore(nIndex, *nBest))) {
            nBest = nIndex;
            nBestDistance = nDistance;
        }
    }
    return nBest ? std::optional(GetEntry(*nBest)) : std::nullopt;
}

void ItemContainer::DeleteOwnedItems() {
    // Without ownership the items belong to someone else, and the entries are just dropped.
    if (bOwnsItems) {
        for (size_t nIndex = 0; nIndex < GetNumberOfEntries(); ++nIndex)
            ArtDeleter()(&GetEntry(nIndex).GetItem());
    }
}
