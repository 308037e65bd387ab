/*
 * Holds what all surfaces share: the drawing area, the style sheet and the idle queues. An area
 * given in inches becomes an origin and extent in pixels, through the resolution that a derived
 * class sets. Items wait in two queues, and each idle step serves just one of them.
 */
#include "ArticleBase/Display/Viewport.h"

#include "ArticleBase/Display/Image.h"
#include "ArticleBase/Display/StringItem.h"
#include "ArticleBase/Style/NamedCharTable.h"
#include "ArticleBase/Style/StyleSheet.h"
#include "HostLibs/Settings/ZProf.h"
#include "Platform/Assert.h"

namespace {

// Multiplies in double and saturates to the range of int32_t: 1.5 inches at 72 pixels to the inch
// give 108.
int32_t ToPixels(float fInches, uint16_t nResolution) {
    return Saturate<int32_t>(static_cast<double>(fInches) * nResolution);
}

} // namespace

Viewport::Viewport() : bForeignLanguage(ZProf().GetBool("Article", "ForeignLanguage", false)) {
    Buffer::SetForeignLanguage(bForeignLanguage);
}

StyleSheet* Viewport::GetStyleSheet() const {
    ART_ASSERT(psStyleSheet);
    return psStyleSheet;
}

void Viewport::SetArea(const PageArea& sNewArea) {
    sArea = sNewArea;
    ComputeExtent();
}

ItemSize Viewport::GetExtent() {
    // A zero side counts as not yet computed, so an empty device is asked for its size again on
    // each call.
    if (sExtent.cx == 0 || sExtent.cy == 0)
        ComputeExtent();
    return sExtent;
}

void Viewport::EraseUnderItem(const DisplayableItem& sItem, const _POINT& sAt) {
    const RECTANGLE sRect(sAt, sItem.GetSize());
    EraseBackground(&sRect);
}

uint32_t Viewport::GetScreenWidth(const StringItem& sItem) {
    return sItem.GetWidth();
}

// Taking the pointer by value means the image is destroyed when the call ends.
void Viewport::AcceptBackgroundImage(ArtPtr<Image> /*psImage*/) {}

void Viewport::QueueItem(DisplayableItem* psItem, bool bUrgent) {
    (bUrgent ? sUrgentQueue : sNormalQueue).Add(psItem);
}

bool Viewport::ProcessQueuedItem() {
    // The choice is made once: while urgent items wait, the normal queue gets no turn, even if
    // none of them does any work.
    return (sUrgentQueue.IsEmpty() ? sNormalQueue : sUrgentQueue).Serve();
}

void Viewport::ClearQueues() {
    sUrgentQueue.Clear();
    sNormalQueue.Clear();
}

// The stored extent keeps its old pixels until ComputeExtent() next runs.
void Viewport::SetResolution(uint16_t nHorizontal, uint16_t nVertical) {
    nHorizontalResolution = nHorizontal;
    nVerticalResolution = nVertical;
}

bool Viewport::SpellItemText(const StringItem& sItem, std::string& sText) const {
    uint16_t nRangeBase = 0;
    // When the sheet, its table or the font's range base is lacking, sText stays untouched.
    if (!psStyleSheet || !psStyleSheet->GetNamedCharTable() ||
        !psStyleSheet->GetCharRangeBase(sItem.GetDisplayInfo().GetFontID(), nRangeBase))
        return false;
    psStyleSheet->GetNamedCharTable()->AppendSpelled(
        sItem.GetChars(), nRangeBase,
        bForeignLanguage ? NamedCharTable::Spelling::ANSI : NamedCharTable::Spelling::ASCII, sText);
    return true;
}

void Viewport::ComputeExtent() {
    if (sArea.fWidth <= 0) {
        sOrigin = {};
        sExtent = GetDeviceSize();
        return;
    }
    sOrigin = {ToPixels(sArea.fLeft, nHorizontalResolution),
               ToPixels(sArea.fTop, nVerticalResolution)};
    sExtent = {Saturate<uint32_t>(ToPixels(sArea.fWidth, nHorizontalResolution)),
               Saturate<uint32_t>(ToPixels(sArea.fHeight, nVerticalResolution))};
}
