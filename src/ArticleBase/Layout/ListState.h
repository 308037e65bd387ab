#pragma once

#include "ArticleBase/Display/FormatItems.h"
#include "ArticleBase/Display/StringItem.h"
#include "ArticleBase/Foundation/ArtAlloc.h"

#include <cstdint>
#include <optional>
#include <vector>

class LayoutText;

/// The list that was opened last. After an inner list has ended only the margin is restored: the
/// items of the outer one go on with the inner one's kind, step and counter.
class ListState {
public:
    struct Marker {
        ArtPtr<Bullet> psBullet;
        int64_t nOffset; ///< How far left of the item's text it hangs.
    };

    /// Both answer by how much the start or the end of the list moves the left margin.
    [[nodiscard]] int64_t Apply(const UnorderedListFormat& sFormat, LayoutText& sText);
    [[nodiscard]] int64_t Apply(const OrderedListFormat& sFormat, LayoutText& sText);

    [[nodiscard]] Marker MakeMarker(const ListItemFormat& sFormat, LayoutText& sText);

private:
    [[nodiscard]] std::optional<int64_t> TakeBulletStep();

    /// What each open bulleted list has added to the margin. Its end cannot measure that again, as
    /// it does not know the list's kind of bullet.
    std::vector<int64_t> anBulletSteps;
    int64_t nStep = 0;
    int64_t nCounter = 0;
    ArtGlobal::BulletType eBulletType = ArtGlobal::LIST_DISC;
    bool bOrdered = false;
};
