/*
 * Keeps items with their rectangles in order of their tops, and finds those that meet an area. The
 * entries lie in sSlots behind nFreeInFront unused slots, which make room for Prepend(). Stored
 * rectangles lack nShift, so MoveDown() moves the whole list by changing one number. Entries added
 * out of order wait in psLateEntries until GetEntries() sorts them in, so even a const query can
 * rearrange the slots.
 */
#include "ArticleBase/Display/EntryList.h"

#include <algorithm>

namespace {

/// Up to this many entries, looking at each is cheaper than keeping an index.
constexpr size_t MAX_ENTRIES_WITHOUT_INDEX = 16;

constexpr auto TOP_OF = [](const auto& sEntry) { return sEntry.sRect.top; };

} // namespace

ItemAndPosition EntryList::Get(size_t nIndex) const {
    const Entry& sEntry = GetEntries()[nIndex];
    return {*sEntry.psItem, GetRect(sEntry)};
}

// With a shift of 30, a top of 50 is stored as 20. The placement is the count less the prepended
// entries, so numbers given earlier stay valid when more are prepended.
void EntryList::Add(DisplayableItem& sItem, const RECTANGLE& sRect) {
    const Entry sEntry{.psItem = &sItem,
                       .sRect = sRect.MovedBy({0, -nShift}),
                       .nPlacement = static_cast<int32_t>(GetCount()) - nPrepended};
    // After tops 10 and 40, a top of 25 has to wait, while another 40 can still go to the back.
    if (sSlots.size() > nFreeInFront && sEntry.sRect.top < sSlots.back().sRect.top) {
        if (!psLateEntries)
            psLateEntries = std::make_unique<std::vector<Entry>>();
        psLateEntries->push_back(sEntry);
        return;
    }
    sSlots.push_back(sEntry);
    const std::span<Entry> sEntries = std::span(sSlots).subspan(nFreeInFront);
    LinkToLower(sEntries, sEntries.size() - 1);
}

void EntryList::Prepend(const EntryList& sOther, uint32_t nHeight) {
    // This call also sorts in the list's own late entries, before the slots are moved.
    const size_t nOwnCount = GetEntries().size();
    const std::span<const Entry> sNewEntries = sOther.GetEntries();
    const auto nNewCount = static_cast<uint32_t>(sNewEntries.size());
    // With 100 entries, 10 new ones and no room, 60 slots are added and 50 remain free. Links are
    // distances between entries, so moving the slots leaves them right.
    if (nFreeInFront < nNewCount) {
        // The room in front grows with the list, as a vector's does at its back.
        const auto nMore = static_cast<uint32_t>(nNewCount + nOwnCount / 2);
        sSlots.insert(sSlots.begin(), nMore, Entry{});
        nFreeInFront += nMore;
    }
    nFreeInFront -= nNewCount;
    nPrepended += static_cast<int32_t>(nNewCount);

    // Even when positions have run out of range, no new entry may reach into the old ones: the
    // order and the links of both rely on it.
    const int32_t nOldTop = -nShift;
    // Comes after nOldTop is taken and before the new rectangles are stored: from shift 0 and a
    // height of 100, a new entry at 20 is stored at -80.
    MoveDown(nHeight);
    for (uint32_t nIndex = 0; nIndex < nNewCount; ++nIndex) {
        Entry sEntry = sNewEntries[nIndex];
        sEntry.sRect = sOther.GetRect(sEntry).MovedBy({0, -nShift});
        sEntry.sRect.top = std::min(sEntry.sRect.top, nOldTop);
        sEntry.sRect.bottom = std::min(sEntry.sRect.bottom, nOldTop - 1);
        // Two entries prepended first get -2 and -1, three prepended later -5 to -3, so they count
        // as placed before all older ones.
        sEntry.nPlacement = static_cast<int32_t>(nIndex) - nPrepended;
        sSlots[nFreeInFront + nIndex] = sEntry;
    }
}

void EntryList::MoveDown(uint32_t nDistance) {
    nShift = SaturatingAdd(nShift, nDistance);
}

void EntryList::Clear() {
    *this = EntryList();
}

void EntryList::Compact() {
    SortInLateEntries();
    sSlots.erase(sSlots.begin(), sSlots.begin() + static_cast<ptrdiff_t>(nFreeInFront));
    nFreeInFront = 0;
    sSlots.shrink_to_fit();
}

std::optional<size_t> EntryList::IndexOf(const DisplayableItem& sItem) const {
    const std::span<const Entry> sEntries = GetEntries();
    if (sEntries.size() <= MAX_ENTRIES_WITHOUT_INDEX) {
        const auto sFound = std::ranges::find(sEntries, &sItem, &Entry::psItem);
        if (sFound == sEntries.end())
            return std::nullopt;
        return sFound - sEntries.begin();
    }

    UpdateItemIndex(sEntries);
    const auto sFound = psItemIndex->sPositions.find(&sItem);
    if (sFound == psItemIndex->sPositions.end())
        return std::nullopt;
    // Positions in the index do not count prepended entries: position 4 is index 7 once three have
    // been prepended.
    return sFound->second + nPrepended;
}

// Counts the entries whose top is at or above nY: for tops 0, 10, 10, 30 and nY 10 that is 3.
size_t EntryList::CountDownTo(int32_t nY) const {
    const std::span<const Entry> sEntries = GetEntries();
    const auto sFirstBelow = std::ranges::upper_bound(
        sEntries, nY, {}, [this](const Entry& sEntry) { return GetRect(sEntry).top; });
    return static_cast<size_t>(sFirstBelow - sEntries.begin());
}

std::vector<size_t> EntryList::FindMeeting(const RECTANGLE& sArea) const {
    const std::span<const Entry> sEntries = GetEntries();
    std::vector<size_t> sIndices;
    // Walks up from the last entry that starts early enough. An entry that ends above the area
    // lets the walk jump to the nearest earlier one that ends lower, since those between end no
    // lower than it does. A link of 0 means that nothing earlier can reach the area.
    for (size_t nEnd = CountDownTo(sArea.bottom); nEnd > 0;) {
        const Entry& sEntry = sEntries[nEnd - 1];
        const RECTANGLE sRect = GetRect(sEntry);
        if (sRect.Intersects(sArea))
            sIndices.push_back(nEnd - 1);
        const uint32_t nStep = sRect.bottom >= sArea.top ? 1 : sEntry.nBackToLower;
        if (nStep == 0)
            break;
        nEnd -= nStep;
    }
    std::ranges::reverse(sIndices);
    return sIndices;
}

bool EntryList::WasPlacedBefore(size_t nIndex, size_t nOther) const {
    const std::span<const Entry> sEntries = GetEntries();
    return sEntries[nIndex].nPlacement < sEntries[nOther].nPlacement;
}

std::span<const EntryList::Entry> EntryList::GetEntries() const {
    if (psLateEntries)
        SortInLateEntries();
    return std::span(sSlots).subspan(nFreeInFront);
}

void EntryList::SortInLateEntries() const {
    if (!psLateEntries)
        return;
    std::vector<Entry> sLateEntries = std::move(*psLateEntries);
    psLateEntries.reset();

    // Of equal tops, the entry that came last goes first.
    std::ranges::reverse(sLateEntries);
    std::ranges::stable_sort(sLateEntries, {}, TOP_OF);
    // Only the slots from the first late top on are merged: 20 and 40 go into 10, 30, 50 behind
    // the 10. The lower bound and the stable merge put a late entry before older ones of equal
    // top.
    const auto sFrom =
        std::ranges::lower_bound(sSlots.begin() + static_cast<ptrdiff_t>(nFreeInFront),
                                 sSlots.end(), TOP_OF(sLateEntries.front()), {}, TOP_OF);
    const auto sLate = sSlots.insert(sFrom, sLateEntries.begin(), sLateEntries.end());
    std::ranges::inplace_merge(sLate, sLate + std::ssize(sLateEntries), sSlots.end(), {}, TOP_OF);

    const std::span<Entry> sEntries = std::span(sSlots).subspan(nFreeInFront);
    const size_t nFirstMoved = static_cast<size_t>(sLate - sSlots.begin()) - nFreeInFront;
    // Links point only backwards, so the entries before the first insertion keep theirs.
    for (size_t nIndex = nFirstMoved; nIndex < sEntries.size(); ++nIndex)
        LinkToLower(sEntries, nIndex);
    psItemIndex.reset();
}

// Needs the links of the earlier entries, and follows them instead of trying each entry. With
// bottoms 100, 20, 30, the third passes the 20, takes its link of 1 and stops at the 100 with a
// link of 2.
void EntryList::LinkToLower(std::span<Entry> sEntries, size_t nIndex) {
    Entry& sEntry = sEntries[nIndex];
    uint32_t nBack = nIndex > 0 ? 1 : 0;
    while (nBack > 0 && sEntries[nIndex - nBack].sRect.bottom <= sEntry.sRect.bottom) {
        const uint32_t nFurther = sEntries[nIndex - nBack].nBackToLower;
        nBack = nFurther > 0 ? nBack + nFurther : 0;
    }
    sEntry.nBackToLower = nBack;
}

void EntryList::UpdateItemIndex(std::span<const Entry> sEntries) const {
    if (!psItemIndex)
        psItemIndex = std::make_unique<ItemIndex>();
    const auto Add = [&](int32_t nPosition) {
        const int32_t nIndex = nPosition + nPrepended;
        psItemIndex->sPositions.emplace(sEntries[static_cast<size_t>(nIndex)].psItem, nPosition);
    };
    // Extends the index at both ends, so entries already in it are not visited again. Prepended
    // entries get negative positions.
    while (psItemIndex->nBegin > -nPrepended)
        Add(--psItemIndex->nBegin);
    while (psItemIndex->nEnd + nPrepended < std::ssize(sEntries))
        Add(psItemIndex->nEnd++);
}

RECTANGLE EntryList::GetRect(const Entry& sEntry) const {
    return sEntry.sRect.MovedBy({0, nShift});
}
