/*
 * Keeps the indents of a cell as running totals in screen pixels, and scales them to the surface
 * when a margin is asked for. Opening a quote or list adds to the totals, and closing it subtracts
 * the same amount. MakeMarker advances two counts, the text's and the innermost list's own, so a
 * second call for the same item would skip a number.
 */
#include "ArticleBase/Layout/Indents.h"

#include "ArticleBase/Display/Viewport.h"
#include "ArticleBase/Foundation/Saturate.h"
#include "ArticleBase/Layout/LayoutText.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

/// In pixels of the screen.
constexpr int32_t QUOTE_INDENT = 20;

// In widths of a bullet, and of the digit 1.
constexpr int32_t UNORDERED_STEP = 3;
constexpr int64_t BULLET_OFFSET = 2;
constexpr int32_t ORDERED_STEP = 5;

} // namespace

Indents::Indents(const CellMargins& sMargins, Viewport& _sSurface)
    : sSurface(_sSurface), nMargin(std::max(sMargins.nLeft, 0)),
      nScreenMargin(std::max(sMargins.nScreenLeft, 0)) {}

void Indents::OpenQuote() {
    ++nOpenQuotes;
    nScreenIndent += QUOTE_INDENT;
}

void Indents::CloseQuote() {
    if (nOpenQuotes > 0) {
        --nOpenQuotes;
        nScreenIndent -= QUOTE_INDENT;
    }
}

// Measuring a marker also appends it to the text. Stored highlights count those characters, so the
// end of a list measures one too.

void Indents::Apply(const UnorderedListFormat& sFormat, LayoutText& sText) {
    const ArtGlobal::BulletType eType = sFormat.GetBulletType();
    // An end sets this too, so the text's later bullets take the type that the end names.
    sInText.eBulletType = eType;
    const int32_t nScreenStep = UNORDERED_STEP * GetScreenStepOf(*sText.MakeBullet(eType));
    if (sFormat.IsEnd()) {
        CloseList(false);
        return;
    }
    sInText.bOrdered = false;
    OpenList({.sMarkers = {.bOrdered = false, .eBulletType = eType}, .nScreenStep = nScreenStep});
}

void Indents::Apply(const OrderedListFormat& sFormat, LayoutText& sText) {
    const int32_t nScreenStep = ORDERED_STEP * GetScreenStepOf(*sText.MakeTextBullet("1"));
    if (sFormat.IsEnd()) {
        CloseList(true);
        return;
    }
    sInText.bOrdered = true;
    sInText.nCounter = sFormat.GetStartNumber();
    OpenList({.sMarkers = {.bOrdered = true, .nCounter = sFormat.GetStartNumber()},
              .nScreenStep = nScreenStep});
}

Indents::Marker Indents::MakeMarker(const ListItemFormat& sFormat, LayoutText& sText) {
    const ArtGlobal::BulletType eOwnType = sFormat.GetBulletType();
    // After items 1 and 2 of an ordered list, a nested bullet list opens and closes. The next item
    // then keeps a bullet in the text, while its own list gives "3.", which is made apart and
    // shown.
    const MarkerText sKept = TakeMarkerText(sInText, eOwnType);
    const auto Make = [&sText](const MarkerText& sMarker, bool bInText) {
        if (sMarker.sNumber.empty())
            return bInText ? sText.MakeBullet(sMarker.eBulletType)
                           : sText.MakeBulletApart(sMarker.eBulletType);
        return bInText ? sText.MakeTextBullet(sMarker.sNumber)
                       : sText.MakeTextBulletApart(sMarker.sNumber);
    };
    ArtPtr<Bullet> psMarker = Make(sKept, true);

    const Markers& sList = asOpenLists.empty() ? sInText : asOpenLists.back().sMarkers;
    if (!asOpenLists.empty()) {
        if (const MarkerText sShown = TakeMarkerText(asOpenLists.back().sMarkers, eOwnType);
            sShown != sKept)
            psMarker = Make(sShown, false);
    }
    // Outside any list there is no step for the marker to hang in: it stands where the text would.
    const int64_t nWidth = psMarker->GetWidth();
    // The gap is one digit's width for a number and one bullet's width for a bullet. With a step
    // of 40, a number 12 wide hangs 12 + 8 = 20 left of the text; one 48 wide would need 56, is
    // held to 40, and so reaches 8 into the text, which GetLead then clears.
    const int64_t nGap = sList.bOrdered ? sList.nStep / ORDERED_STEP : (BULLET_OFFSET - 1) * nWidth;
    const int64_t nRoom = asOpenLists.empty() ? 0 : sList.nStep;
    return {std::move(psMarker), std::min(nWidth + nGap, nRoom), nWidth, nGap};
}

std::optional<uint32_t> Indents::GetOutdent() const {
    if (!nOutdent)
        return std::nullopt;
    const int64_t nFrom = int64_t{nScreenMargin} + nScreenIndent;
    return Saturate<uint32_t>(int64_t{ScaleFromEdge(nFrom + *nOutdent)} - ScaleFromEdge(nFrom));
}

// Takes the difference of two scaled totals, since nMargin is already in surface pixels. At twice
// the screen's resolution, a margin of 10 and indents of 20 give 60 - 20 = 40, added to nMargin.
int32_t Indents::GetLeftMargin() const {
    const int64_t nIndent = int64_t{ScaleFromEdge(int64_t{nScreenMargin} + nScreenIndent)} -
                            ScaleFromEdge(nScreenMargin);
    return Saturate<int32_t>(std::max<int64_t>(nMargin + nIndent, 0));
}

int32_t Indents::GetListIndent() const {
    const int64_t nReach = int64_t{nScreenMargin} + nScreenIndent;
    // Counts the lists as the innermost part of the reach: with a reach of 50 and 30 from lists,
    // it is scaled 50 less scaled 20.
    const int64_t nIndent = int64_t{ScaleFromEdge(nReach)} -
                            ScaleFromEdge(nReach - std::min(nScreenListIndent, nReach));
    return Saturate<int32_t>(std::clamp<int64_t>(nIndent, 0, GetLeftMargin()));
}

void Indents::OpenList(List sList) {
    // Has to be read before the totals grow, because the list's step is the margin's growth,
    // rounding included.
    const int32_t nBefore = GetLeftMargin();
    nScreenIndent += sList.nScreenStep;
    nScreenListIndent += sList.nScreenStep;
    sList.sMarkers.nStep = SaturatingSubtract(GetLeftMargin(), nBefore);
    sInText.nStep = sList.sMarkers.nStep;
    (sList.sMarkers.bOrdered ? anOpenOrdered : anOpenUnordered).push_back(asOpenLists.size());
    // Comes after the index was noted: the size before this push is the new list's place.
    asOpenLists.push_back(sList);
}

// If an ordered list holds an open bullet list, its end only marks it closed and gives back its
// indent. The bullet list's end then lets the loop drop both. Removing the outer one at once would
// shift the indices kept for the lists inside it.
void Indents::CloseList(bool bOrdered) {
    std::vector<size_t>& anOfKind = bOrdered ? anOpenOrdered : anOpenUnordered;
    if (anOfKind.empty())
        return;
    List& sList = asOpenLists[anOfKind.back()];
    anOfKind.pop_back();
    sList.bClosed = true;
    nScreenIndent -= sList.nScreenStep;
    nScreenListIndent -= sList.nScreenStep;
    while (!asOpenLists.empty() && asOpenLists.back().bClosed)
        asOpenLists.pop_back();
}

Indents::MarkerText Indents::TakeMarkerText(Markers& sMarkers, ArtGlobal::BulletType eOwnType) {
    if (sMarkers.bOrdered)
        return {.sNumber = std::to_string(sMarkers.nCounter++) + '.'};
    return {.sNumber = {},
            .eBulletType = eOwnType == ArtGlobal::LIST_DEFAULT ? sMarkers.eBulletType : eOwnType};
}

// Totals are 64 bits wide and are clamped here, so extreme nesting cannot wrap round.
int32_t Indents::ScaleFromEdge(int64_t nScreenPixels) const {
    return sSurface.ScaleX(Saturate<int32_t>(nScreenPixels));
}

int32_t Indents::GetScreenStepOf(const Bullet& sMarker) const {
    return Saturate<int32_t>(sSurface.GetScreenWidth(sMarker));
}
