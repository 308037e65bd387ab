#pragma once

#include "ArticleBase/Display/ItemCodes.h"
#include "ArticleBase/Display/LinkHandle.h"
#include "ArticleBase/Foundation/Geometry.h"
#include "Platform/Export.h"

#include <cstdint>
#include <utility>

class ItemHolder;

/// Anything visible in an article: a run of text, a picture, a line, a cell, a table.
///
/// Points are the item's top-left corner on the viewport, unless they are said to be in its own
/// coordinates.
class ARTICLE_API DisplayableItem {
public:
    static constexpr uint32_t NO_USER_HILITE = 0;

    DisplayableItem(const DisplayableItem&) = delete;
    DisplayableItem& operator=(const DisplayableItem&) = delete;
    virtual ~DisplayableItem() = default;

    virtual void Display(const _POINT& sAt) = 0;
    /// Whether a display list should draw the item through DisplayClipped().
    [[nodiscard]] virtual bool NeedsClipRect() const { return false; }
    /// Draws only what meets sClip, which is in the item's own coordinates.
    virtual void DisplayClipped(const _POINT& /*sAt*/, const RECTANGLE& /*sClip*/) {}
    /// Clears the background under the item.
    virtual void Erase(const _POINT& /*sAt*/) {}
    virtual void Update() {}

    [[nodiscard]] virtual bool IsNonText() const { return true; }

    /// Text and pictures are measured by the first call.
    [[nodiscard]] virtual ItemSize GetSize() const = 0;
    [[nodiscard]] virtual uint32_t GetWidth() const { return GetSize().cx; }
    [[nodiscard]] virtual uint32_t GetHeight() const { return GetSize().cy; }
    /// How far the ink reaches left of the origin.
    [[nodiscard]] virtual uint16_t GetLeftSpacing() const { return 0; }
    /// How far the ink reaches right of the width.
    [[nodiscard]] virtual uint16_t GetRightSpacing() const { return 0; }
    /// The extra width of a synthesized bold or italic font.
    [[nodiscard]] virtual uint16_t GetOverhang() const { return 0; }
    [[nodiscard]] virtual uint32_t GetPlainWidth() const { return GetWidth(); }
    [[nodiscard]] virtual uint32_t GetFullWidth() const { return GetWidth(); }
    /// The area covered at sAt, with one spare column on either side.
    [[nodiscard]] virtual RECTANGLE GetRectAt(const _POINT& sAt) const;

    [[nodiscard]] virtual ItemType GetType() const { return ItemType::DEFAULT; }
    [[nodiscard]] virtual ItemCategory GetCategory() const { return ItemCategory::NONE; }
    /// True exactly for a TextItem.
    [[nodiscard]] virtual bool IsText() const { return false; }

    virtual void Select() { bSelected = true; }
    virtual void Unselect() { bSelected = false; }
    [[nodiscard]] virtual bool IsSelected() const { return bSelected; }

    /// nValue is one of the reader's colours, 1 to 4, or NO_USER_HILITE.
    virtual void SetUserHilite(uint32_t nValue) { nUserHilite = nValue; }
    virtual void ClearUserHilite() { nUserHilite = NO_USER_HILITE; }
    [[nodiscard]] virtual bool HasUserHilite() const { return nUserHilite != NO_USER_HILITE; }
    [[nodiscard]] virtual uint32_t GetUserHilite() const { return nUserHilite; }

    /// Hands the content to the viewport's copy sink. False when that failed.
    virtual bool Copy() { return true; }

    /// Whether a line may end before or after the item. Otherwise it sticks to its neighbours.
    [[nodiscard]] virtual bool IsBreakOpportunity() const { return true; }
    [[nodiscard]] virtual bool IsWhiteSpace() const { return false; }
    [[nodiscard]] virtual Align GetAlignment() const { return Align::LEFT; }

    /// The innermost item under a point in the item's own coordinates, or null.
    [[nodiscard]] virtual DisplayableItem* FindItemAt(const _POINT& sPoint);

    /// One step of deferred work; true when something was done. The item leaves its idle queue by
    /// clearing bMore.
    virtual bool DoIdleWork(bool& /*bMore*/) { return false; }

    /// Tells the item which display list or line shows it.
    virtual void SetContainer(ItemHolder* /*psContainer*/) {}

    [[nodiscard]] bool IsWordType() const;

    void SetLink(LinkHandle sHandle) { sLink = std::move(sHandle); }
    /// What a click on the item follows, or null.
    [[nodiscard]] Reference* GetLink() const { return sLink.Get(); }
    [[nodiscard]] const LinkHandle& GetLinkHandle() const { return sLink; }

protected:
    DisplayableItem() = default;

private:
    LinkHandle sLink;
    uint32_t nUserHilite = NO_USER_HILITE;
    bool bSelected = false;
};
