/*
 * Hands questions of look, size and copying to the viewport with the item itself as argument, and
 * answers questions about text offsets from its character range alone.
 */
#include "ArticleBase/Display/StringItem.h"

#include "ArticleBase/Display/Viewport.h"

uint16_t StringItem::GetLeftSpacing() const {
    return GetViewport()->GetLeftSpacing(*this);
}

uint16_t StringItem::GetRightSpacing() const {
    return GetViewport()->GetRightSpacing(*this);
}

uint16_t StringItem::GetOverhang() const {
    return GetViewport()->GetOverhang(*this);
}

bool StringItem::Copy() {
    return GetViewport()->CopyItem(*this);
}

bool StringItem::AppendText(std::string& sText) const {
    return GetViewport()->GetItemText(*this, sText);
}

bool StringItem::ContainsTextOffset(uint32_t nOffset) const {
    return sCharRange.Contains(nOffset);
}

std::optional<uint32_t> StringItem::GetTextStartOffset() const {
    return sCharRange.GetStartIndex();
}

std::optional<uint32_t> StringItem::GetTextEndOffset() const {
    return sCharRange.GetEndIndex();
}

void StringItem::DisplayText(const _POINT& sAt) const {
    GetViewport()->DrawString(*this, sAt, false);
}

bool StringItem::ExtendTo(const StringItem& sNext) {
    // The buffer test comes first, so a next item from another buffer is refused before the range
    // is touched.
    if (!sCharRange.SharesDataWith(sNext.sCharRange) || !sCharRange.ExtendTo(sNext.sCharRange))
        return false;
    // The cached size was measured for the shorter text; without this, GetSize() would go on
    // returning it.
    InvalidateSize();
    return true;
}

ItemSize StringItem::Measure() const {
    return GetViewport()->MeasureString(*this);
}
