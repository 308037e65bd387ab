/*
 * Lays out, draws and marks several text parts as one item. AppendStringItem() builds the string
 * up in text order, joins parts where it can, and keeps highlight and search hit uniform across
 * the whole. The parts draw themselves, so a change of selection or highlight is made on the
 * string and then passed on to them. The size is worked out from the parts by Measure() and
 * invalidated when a part comes or goes.
 */
#include "ArticleBase/Display/ComplexString.h"

#include "Platform/Assert.h"

#include <algorithm>

ArtPtr<ComplexString> ComplexString::Make(ArtPtr<StringItem> psFirstPart) {
    switch (psFirstPart->GetType()) {
    case ItemType::WORD:
        return ArtNew<ComplexWord>(std::move(psFirstPart));
    case ItemType::WHITE_SPACE:
        return ArtNew<ComplexWhiteSpace>(std::move(psFirstPart));
    default:
        return ArtNew<ComplexPunctuation>(std::move(psFirstPart));
    }
}

// The base class reads the part before the body moves it away.
ComplexString::ComplexString(ArtPtr<StringItem> _psFirstPart)
    : TextItem(_psFirstPart->GetDisplayInfo(), _psFirstPart->GetViewport()) {
    apsParts.push_back(std::move(_psFirstPart));
}

void ComplexString::AppendStringItem(ArtPtr<StringItem> psPart) {
    // The first link and highlight win; later ones do not replace them. This comes before the
    // joining below, which discards psPart.
    if (!GetLinkHandle())
        SetLink(psPart->GetLinkHandle());
    if (psPart->HasUserHilite() && !HasUserHilite())
        SetUserHilite(psPart->GetUserHilite());
    if (psPart->IsSearchHit() && !IsSearchHit())
        MarkSearchHit();
    InvalidateSize();

    if (!apsParts.empty()) {
        StringItem& sLast = *apsParts.back();
        // If psPart is a search hit, the last part has been marked by now too, so the two can
        // still compare equal.
        if (sLast.GetDisplayInfo() == psPart->GetDisplayInfo() && sLast.ExtendTo(*psPart))
            return;
    }
    psPart->SetUserHilite(GetUserHilite());
    if (IsSearchHit() && !psPart->IsSearchHit())
        psPart->AddModifier(ModifierSet::HILITE);
    apsParts.push_back(std::move(psPart));
}

ArtPtr<StringItem> ComplexString::DetachSinglePart() {
    ART_ASSERT(apsParts.size() == 1);
    if (apsParts.size() != 1)
        return nullptr;
    ArtPtr<StringItem> psPart = std::move(apsParts.front());
    // Moving left a null pointer in the list, which must not stay there.
    apsParts.clear();
    InvalidateSize();
    return psPart;
}

void ComplexString::MarkSearchHit() {
    AddModifier(ModifierSet::HILITE);
    for (const auto& psPart : apsParts)
        psPart->AddModifier(ModifierSet::HILITE);
}

void ComplexString::Display(const _POINT& sAt) {
    // With ascents 12 and 20 at Y 100 the baseline is 120, and the parts start at 108 and 100.
    const int32_t nBaseline = SaturatingAdd(sAt.Y, GetAscent());
    int32_t nX = sAt.X;
    for (const auto& psPart : apsParts) {
        psPart->DisplayText(
            {nX, SaturatingSubtract(nBaseline, psPart->GetVerticalMetrics().nAscent)});
        nX = SaturatingAdd(nX, psPart->GetWidth());
    }
}

void ComplexString::Select() {
    TextItem::Select();
    for (const auto& psPart : apsParts)
        psPart->Select();
}

void ComplexString::Unselect() {
    TextItem::Unselect();
    for (const auto& psPart : apsParts)
        psPart->Unselect();
}

void ComplexString::SetUserHilite(uint32_t nValue) {
    TextItem::SetUserHilite(nValue);
    for (const auto& psPart : apsParts)
        psPart->SetUserHilite(nValue);
}

void ComplexString::ClearUserHilite() {
    SetUserHilite(NO_USER_HILITE);
}

// Stops at the first part that fails; those before it have been handed over by then.
bool ComplexString::Copy() {
    return std::ranges::all_of(apsParts, [](const auto& psPart) { return psPart->Copy(); });
}

bool ComplexString::AppendText(std::string& sText) const {
    return std::ranges::all_of(apsParts,
                               [&](const auto& psPart) { return psPart->AppendText(sText); });
}

bool ComplexString::ContainsTextOffset(uint32_t nOffset) const {
    return std::ranges::any_of(
        apsParts, [=](const auto& psPart) { return psPart->ContainsTextOffset(nOffset); });
}

std::optional<uint32_t> ComplexString::GetTextStartOffset() const {
    return apsParts.empty() ? std::nullopt : apsParts.front()->GetTextStartOffset();
}

std::optional<uint32_t> ComplexString::GetTextEndOffset() const {
    return apsParts.empty() ? std::nullopt : apsParts.back()->GetTextEndOffset();
}

ItemSize ComplexString::Measure() const {
    int32_t nWidth = 0;
    for (const auto& psPart : apsParts)
        nWidth = SaturatingAdd(nWidth, psPart->GetWidth());
    const VerticalMetrics sTallest = GetTallestMetrics();
    // The largest ascent and descent may come from different parts: 12 over 5 beside 20 over 3
    // gives 20 + 5 = 25.
    return {static_cast<uint32_t>(nWidth), uint32_t{sTallest.nAscent} + sTallest.nDescent};
}

VerticalMetrics ComplexString::GetTallestMetrics() const {
    VerticalMetrics sTallest;
    for (const auto& psPart : apsParts) {
        const VerticalMetrics sMetrics = psPart->GetVerticalMetrics();
        sTallest.nAscent = std::max(sTallest.nAscent, sMetrics.nAscent);
        sTallest.nDescent = std::max(sTallest.nDescent, sMetrics.nDescent);
    }
    return sTallest;
}
