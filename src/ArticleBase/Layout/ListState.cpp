/*
 * Turns the starts and ends of lists into margin moves, and list items into markers with an
 * offset. The start of a list sets the kind, step or counter that MakeMarker then reads, so
 * formats have to arrive in document order.
 */
#include "ArticleBase/Layout/ListState.h"

#include "ArticleBase/Layout/LayoutText.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

// In widths of a bullet, and of the digit 1.
constexpr int64_t UNORDERED_STEP = 3;
constexpr int64_t BULLET_OFFSET = 2;
constexpr int64_t ORDERED_STEP = 5;

} // namespace

// Measuring a marker also appends it to the text. Stored highlights count those characters.

int64_t ListState::Apply(const UnorderedListFormat& sFormat, LayoutText& sText) {
    eBulletType = sFormat.GetBulletType();
    // An end makes its bullet too, though the width counts only when no open list has left a step.
    const int64_t nOwnStep = UNORDERED_STEP * sText.MakeBullet(eBulletType)->GetWidth();
    if (sFormat.IsEnd())
        return -TakeBulletStep().value_or(nOwnStep);
    anBulletSteps.push_back(nOwnStep);
    bOrdered = false;
    return nStep = nOwnStep;
}

int64_t ListState::Apply(const OrderedListFormat& sFormat, LayoutText& sText) {
    // No stack is needed here, as start and end both measure the same digit.
    const int64_t nOwnStep = ORDERED_STEP * sText.MakeTextBullet("1")->GetWidth();
    if (sFormat.IsEnd())
        return -nOwnStep;
    bOrdered = true;
    nCounter = sFormat.GetStartNumber();
    return nStep = nOwnStep;
}

ListState::Marker ListState::MakeMarker(const ListItemFormat& sFormat, LayoutText& sText) {
    if (bOrdered) {
        auto psNumber = sText.MakeTextBullet(std::to_string(nCounter++) + '.');
        // A fifth of the step is one digit's width, the gap after the number. With digits 8 wide
        // the step is 40, and a number 20 wide hangs 28 to the left. The width is read before the
        // marker is moved away.
        const int64_t nOffset = psNumber->GetWidth() + nStep / ORDERED_STEP;
        return {std::move(psNumber), std::min(nOffset, nStep)};
    }
    const ArtGlobal::BulletType eOwnType = sFormat.GetBulletType();
    auto psBullet = sText.MakeBullet(eOwnType == ArtGlobal::LIST_DEFAULT ? eBulletType : eOwnType);
    const int64_t nOffset = BULLET_OFFSET * psBullet->GetWidth();
    // A bullet 6 wide hangs 12 left within a step of 18. Before any list has started the step is
    // 0, and so is the offset.
    return {std::move(psBullet), std::min(nOffset, nStep)};
}

std::optional<int64_t> ListState::TakeBulletStep() {
    if (anBulletSteps.empty())
        return std::nullopt;
    const int64_t nLast = anBulletSteps.back();
    anBulletSteps.pop_back();
    return nLast;
}
