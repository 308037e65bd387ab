/*
 * Collects the characters of adjoining string items into one range, with one bit for each
 * character that tells words from the rest. Append() fills the range and the bits;
 * FreezeWordBits() then turns the bit stream to reading, which has to come before a split.
 * StartSplit() and NextPiece() walk the bits and build a new item for each run of equal ones. Both
 * share the stream's read position, nSplitOffset and nSplitX, so a group can go through one split
 * at a time.
 */
#include "ArticleBase/Display/GroupedTextItem.h"

#include "ArticleBase/Display/Viewport.h"
#include "ArticleBase/Display/WordBitReader.h"
#include "Platform/Assert.h"

bool GroupedTextItem::Append(const StringItem& sItem) {
    // The first item gives the group its look, link and highlight, against which CanJoin()
    // measures those that follow.
    if (!sCharRange) {
        sCharRange.emplace(sItem.GetCharRange());
        SetDisplayInfo(sItem.GetDisplayInfo());
        SetLink(sItem.GetLinkHandle());
        SetUserHilite(sItem.GetUserHilite());
    } else if (!CanJoin(sItem) || !sCharRange->ExtendTo(sItem.GetCharRange())) {
        return false;
    }
    sWordBits.Reserve(sCharRange->GetLength());
    WriteWordBits(sItem);
    // The group is wider now, so a size measured earlier no longer holds.
    InvalidateSize();
    return true;
}

void GroupedTextItem::FreezeWordBits() {
    sWordBits.SwitchToReading();
}

void GroupedTextItem::FreeWordBits() {
    // With no bits left, NextPiece() finds its offset at the end and returns null, while the
    // character range stays usable.
    sWordBits = BitStream({}, 0);
}

ArtPtr<StringItem> GroupedTextItem::StartSplit(uint32_t& nX) {
    sWordBits.Rewind();
    nSplitOffset = 0;
    nSplitX = 0;
    return NextPiece(nX);
}

ArtPtr<StringItem> GroupedTextItem::NextPiece(uint32_t& nX) {
    // Before the first StartSplit(), nSplitOffset is SPLIT_DONE, which is past the end of any
    // group, so this returns null then too.
    if (!sCharRange || nSplitOffset >= sWordBits.GetNumberOfBits())
        return nullptr;

    bool bWord = false;
    sWordBits.GetCurrentBit(bWord);
    uint32_t nLength = 1;
    // The loop stops on the first bit of the other kind, and the next call starts by reading that
    // same bit. Bits 11100 give a _Word of 3 characters at offset 0, then a Filler of 2 at offset
    // 3.
    for (bool bNext = false; sWordBits.GetNextBit(bNext) && bNext == bWord;)
        ++nLength;

    const CharRange sRange(*sCharRange, sCharRange->GetStartIndex() + nSplitOffset, nLength);
    ArtPtr<StringItem> psPiece;
    if (bWord)
        psPiece = ArtNew<_Word>(sRange, GetDisplayInfo(), GetViewport());
    else
        psPiece = ArtNew<Filler>(sRange, GetDisplayInfo(), GetViewport());
    psPiece->SetLink(GetLinkHandle());
    psPiece->SetUserHilite(GetUserHilite());

    // The caller gets the left edge of this piece; its width counts for the next one. Pieces 30
    // and 10 pixels wide start at 0 and 30.
    nX = nSplitX;
    nSplitX = Saturate<uint32_t>(SaturatingAdd(nSplitX, psPiece->GetWidth()));
    nSplitOffset += nLength;
    return psPiece;
}

void GroupedTextItem::Display(const _POINT& sAt) {
    GetViewport()->DrawLongString(*this, sAt);
}

bool GroupedTextItem::AppendText(std::string& sText) const {
    return sCharRange && StringItem(*sCharRange, GetDisplayInfo(), GetViewport()).AppendText(sText);
}

bool GroupedTextItem::ContainsTextOffset(uint32_t nOffset) const {
    return sCharRange && sCharRange->Contains(nOffset);
}

std::optional<uint32_t> GroupedTextItem::GetTextStartOffset() const {
    return sCharRange ? std::optional(sCharRange->GetStartIndex()) : std::nullopt;
}

std::optional<uint32_t> GroupedTextItem::GetTextEndOffset() const {
    return sCharRange ? std::optional(sCharRange->GetEndIndex()) : std::nullopt;
}

ItemSize GroupedTextItem::Measure() const {
    return GetViewport()->MeasureLongString(*this);
}

bool GroupedTextItem::CanJoin(const StringItem& sItem) const {
    const CharRange& sNext = sItem.GetCharRange();
    // The end index is that of the last character, so a group over 10 to 14 is continued by an
    // item that starts at 15.
    return sCharRange && sCharRange->SharesDataWith(sNext) &&
           sCharRange->GetEndIndex() + 1 == sNext.GetStartIndex() &&
           GetDisplayInfo() == sItem.GetDisplayInfo() && GetLinkHandle() == sItem.GetLinkHandle() &&
           GetUserHilite() == sItem.GetUserHilite();
}

void GroupedTextItem::WriteWordBits(const StringItem& sItem) {
    const uint32_t nLength = sItem.GetCharRange().GetLength();
    const std::string_view sFlags = sItem.GetFlags();
    // An item without flags is of one kind throughout, so its type decides all its bits.
    if (sFlags.empty()) {
        sWordBits.WriteBits(sItem.GetType() == ItemType::WORD, nLength);
        return;
    }

    ART_ASSERT(sFlags.size() == nLength);
    WordBitReader sReader(sFlags);
    // One write takes at most MAX_VALUE_BITS bits, so longer flags are copied in portions.
    for (uint32_t nLeft = nLength; nLeft > 0;) {
        const uint32_t nCount = std::min(nLeft, BitStream::MAX_VALUE_BITS);
        sWordBits.WriteValue(sReader.Read(nCount), nCount);
        nLeft -= nCount;
    }
}
