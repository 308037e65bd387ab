#pragma once

#include "ArticleBase/Display/DisplayableItem.h"
#include "ArticleBase/Display/EntryList.h"
#include "ArticleBase/Display/ItemAndPosition.h"
#include "ArticleBase/Display/ItemHolder.h"
#include "ArticleBase/Foundation/ArtAlloc.h"

#include <cstddef>
#include <optional>
#include <vector>

/// A display list: placed items in order of their top edges. Cells and tables derive from it.
///
/// Entries are handed out as values that don't own their items. An index holds until the list next
/// changes. No lookup scans the list from its start, and joining another list costs only as much as
/// that list holds.
class ItemContainer : public DisplayableItem, public ItemHolder {
public:
    ~ItemContainer() override;

    void DisplayClipped(const _POINT& sAt, const RECTANGLE& sClip) override;
    [[nodiscard]] DisplayableItem* FindItemAt(const _POINT& sPoint) override;
    void SetContainer(ItemHolder* psContainer) override { psParent = psContainer; }
    void InvalidateItem(DisplayableItem& sItem, const RECTANGLE& sRect) override;

    /// Leaves the content height at 0, and the content width as it was.
    virtual void RemoveAll();
    /// The item under the point in this list itself, without looking inside it.
    [[nodiscard]] virtual DisplayableItem* GetItemAt(const _POINT& sPoint) const;
    [[nodiscard]] virtual bool IsPrintLayout() const { return false; }
    virtual void SetPrintLayout(bool /*bPrintLayout*/) {}

    /// A drag that the enclosing cell hands over. sAt is in this list's coordinates, and sPosition
    /// is where its top-left corner shows on the viewport.
    virtual bool StartSelection(const _POINT& /*sAt*/, const _POINT& /*sPosition*/) {
        return false;
    }
    virtual bool ExtendSelection(const _POINT& /*sAt*/, const _POINT& /*sPosition*/) {
        return false;
    }
    virtual void EndSelection(const _POINT& /*sPosition*/) {}
    /// nFormats is passed on to Viewport::BeginCopy().
    virtual bool CopySelection(bool /*bWithCopyright*/, uint32_t /*nFormats*/) { return true; }

    /// Places an item in a list that owns its items, and grows the content to hold it.
    void AddItem(ArtPtr<DisplayableItem> psItem, const _POINT& sAt);
    /// Shows sOther's items below this list's content. Only for a list that doesn't own its items.
    void AppendContainer(const ItemContainer& sOther);
    /// Shows sOther's items above this list's content, which moves down. Only for a list that
    /// doesn't own its items.
    void PrependContainer(const ItemContainer& sOther);
    /// Gives back spare room.
    void Compact() { sEntries.Compact(); }
    void SetAllSelected(bool bSelect);

    /// How far the placed items reach. Never above INT32_MAX.
    [[nodiscard]] uint32_t GetContentHeight() const { return nContentHeight; }
    [[nodiscard]] uint32_t GetContentWidth() const { return nContentWidth; }
    /// For margins above and below the items.
    void SetContentHeight(uint32_t nHeight);

    [[nodiscard]] size_t GetNumberOfEntries() const { return sEntries.GetCount(); }
    [[nodiscard]] ItemAndPosition GetEntry(size_t nIndex) const { return sEntries.Get(nIndex); }
    [[nodiscard]] std::optional<size_t> FindIndexOf(const DisplayableItem& sItem) const {
        return sEntries.IndexOf(sItem);
    }
    [[nodiscard]] std::optional<ItemAndPosition> FindItem(const DisplayableItem& sItem) const;
    /// The entries that meet sArea, in list order.
    [[nodiscard]] std::vector<ItemAndPosition> FindEntriesIn(const RECTANGLE& sArea) const;
    [[nodiscard]] std::optional<ItemAndPosition> FindItemAndPositionAt(const _POINT& sPoint) const;
    /// The entry under the point, or the nearest one in the same band of 1024 rows.
    [[nodiscard]] std::optional<ItemAndPosition>
    FindNearestItemAndPosition(const _POINT& sPoint) const;
    /// The last entry whose top is at or above lY, or else the first. None only for an empty list.
    [[nodiscard]] std::optional<size_t> FindIndexAtY(int32_t lY) const;
    /// From FindIndexAtY() on, the first entry whose top is not above lY.
    [[nodiscard]] std::optional<size_t> FindFirstIndexFromY(int32_t lY) const;

    /// The last row of a printed page that starts at lTop: the first row of the entry that the
    /// page's end would cut, unless that leaves the page less than a fifth full. 0 for an empty
    /// list.
    [[nodiscard]] int32_t FindPageBreak(int32_t lTop, uint32_t nHeight) const;

protected:
    explicit ItemContainer(bool _bOwnsItems) : bOwnsItems(_bOwnsItems) {}

    /// Leaves the content height as it is.
    void MoveEntriesDown(uint32_t nDistance) { sEntries.MoveDown(nDistance); }

private:
    void Place(DisplayableItem& sItem, const _POINT& sAt);
    [[nodiscard]] std::optional<ItemAndPosition> FindNearestIn(const RECTANGLE& sArea,
                                                               const _POINT& sPoint) const;
    void DeleteOwnedItems();

    EntryList sEntries;
    ItemHolder* psParent = nullptr;
    uint32_t nContentHeight = 0;
    uint32_t nContentWidth = 0;
    bool bOwnsItems;
};
