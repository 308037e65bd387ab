/*
 * Checks the pairing of an item with its place: how the place is added to or taken from a given
 * point when drawing, and who destroys the item.
 */
#include "ArticleBase/Display/ItemAndPosition.h"
#include "support/Box.h"

#include <gtest/gtest.h>

TEST(ItemAndPosition, DrawsItsItemAtItsPlace) {
    Box sBox({30, 20});
    _POINT sAt{100, 200};
    ItemAndPosition sEntry(sBox, sAt, false);
    EXPECT_EQ(&sEntry.GetItem(), &sBox);
    // Corners are inclusive: 100 + 30 - 1 = 129.
    EXPECT_EQ(sEntry.GetDisplayRect(), RECTANGLE(100, 200, 129, 219));

    sEntry.DisplayRelativeTo({1, 2});
    EXPECT_EQ(sBox.sDrawnAt, (_POINT{99, 198}));
    sEntry.DisplayOffsetFrom({1, 2});
    EXPECT_EQ(sBox.sDrawnAt, (_POINT{101, 202}));

    RECTANGLE sMoved(10, 20, 39, 39);
    sEntry.SetDisplayRect(sMoved);
    RECTANGLE sClip(15, 25, 16, 26);
    sEntry.DisplayOffsetFrom({1, 2}, sClip);
    EXPECT_EQ(sBox.sDrawnAt, (_POINT{11, 22}));
    EXPECT_EQ(sBox.sDrawnClip, RECTANGLE(5, 5, 6, 6));
    // The caller's own rectangle is changed: it is moved into the item's coordinates, so 15 - 10 =
    // 5.
    EXPECT_EQ(sClip, sBox.sDrawnClip);
}

TEST(ItemAndPosition, OwnsItsItemButItsCopiesDoNot) {
    struct WatchedBox : Box {
        explicit WatchedBox(int& _nDestroyed) : Box({1, 1}), nDestroyed(_nDestroyed) {}
        ~WatchedBox() override { ++nDestroyed; }
        int& nDestroyed;
    };
    int nDestroyed = 0;
    {
        _POINT sAt{3, 4};
        ItemAndPosition sOwner(*ArtNew<WatchedBox>(nDestroyed).release(), sAt, true);
        {
            ItemAndPosition sCopy(sOwner);
            // Assigning a copy back must neither destroy the item nor take ownership from sOwner.
            sOwner = sCopy;
            sCopy = sOwner;
            EXPECT_EQ(sCopy.GetDisplayPoint(), sAt);
        }
        EXPECT_EQ(nDestroyed, 0);
    }
    EXPECT_EQ(nDestroyed, 1);
}
