#pragma once

#include "ArticleBase/Display/ItemAndPosition.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

/// The entries of a display list, in order of their tops, with the lookups that must not grow with
/// the list. Its memory depends on the number of entries alone, however tall they are. It owns no
/// item.
class EntryList {
public:
    [[nodiscard]] size_t GetCount() const {
        return sSlots.size() - nFreeInFront + (psLateEntries ? psLateEntries->size() : 0);
    }
    [[nodiscard]] ItemAndPosition Get(size_t nIndex) const;

    /// Goes behind the entries with the same top when it is the lowest so far, and in front of them
    /// otherwise.
    void Add(DisplayableItem& sItem, const RECTANGLE& sRect);
    /// Moves the entries down by nHeight and puts sOther's above them, at a cost that depends on
    /// sOther alone.
    void Prepend(const EntryList& sOther, uint32_t nHeight);
    void MoveDown(uint32_t nDistance);
    void Clear();
    void Compact();

    [[nodiscard]] std::optional<size_t> IndexOf(const DisplayableItem& sItem) const;
    /// The number of entries whose top is at or above nY.
    [[nodiscard]] size_t CountDownTo(int32_t nY) const;
    /// The indices, in ascending order, of the entries that meet sArea.
    [[nodiscard]] std::vector<size_t> FindMeeting(const RECTANGLE& sArea) const;
    /// Which of two overlapping entries a hit test prefers: the one that was placed first.
    [[nodiscard]] bool WasPlacedBefore(size_t nIndex, size_t nOther) const;

private:
    struct Entry {
        DisplayableItem* psItem = nullptr;
        /// Less nShift, so that moving all entries touches none.
        RECTANGLE sRect;
        /// How far back the nearest entry with a lower bottom lies; 0 when there is none. A search
        /// for what reaches down to some row jumps along these, past everything that ends above it.
        uint32_t nBackToLower = 0;
        /// Rises with each entry added, and falls with each one prepended.
        int32_t nPlacement = 0;
    };

    /// Filled only as far as IndexOf() has needed it. Positions are indices less nPrepended.
    struct ItemIndex {
        std::unordered_map<const DisplayableItem*, int32_t> sPositions;
        int32_t nBegin = 0;
        int32_t nEnd = 0;
    };

    [[nodiscard]] std::span<const Entry> GetEntries() const;
    void SortInLateEntries() const;
    static void LinkToLower(std::span<Entry> sEntries, size_t nIndex);
    void UpdateItemIndex(std::span<const Entry> sEntries) const;
    [[nodiscard]] RECTANGLE GetRect(const Entry& sEntry) const;

    mutable std::vector<Entry> sSlots;
    /// Entries that came after a lower one. They are sorted in together, by the next lookup. Null
    /// while there are none: each cell of a table has a list, so its size counts.
    mutable std::unique_ptr<std::vector<Entry>> psLateEntries;
    mutable std::unique_ptr<ItemIndex> psItemIndex;
    uint32_t nFreeInFront = 0;
    int32_t nPrepended = 0;
    int32_t nShift = 0;
};
