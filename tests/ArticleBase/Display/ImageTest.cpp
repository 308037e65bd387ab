/*
 * Checks how pictures get their size, when their files are read and what is drawn until then. An
 * HTMLImage with a given size draws a frame and queues itself in the viewport, whose idle step
 * loads the picture and asks for a repaint. One without a full size is loaded as soon as its size
 * is asked for. TXRImage and IconImage take their pictures from a test database instead of a file.
 */
#include "ArticleBase/Display/HTMLImage.h"
#include "ArticleBase/Display/IconImage.h"
#include "ArticleBase/Display/TXRImage.h"
#include "ArticleBase/Links/URL.h"
#include "PlainList.h"
#include "support/BmpWriter.h"
#include "support/TestDatabase.h"
#include "support/TestProfile.h"
#include "support/TestViewport.h"

#include <gtest/gtest.h>

namespace {

using Rects = std::vector<RECTANGLE>;

class Images : public testing::Test {
protected:
    ArtPtr<HTMLImage> MakeImage(const URL& sURL, int32_t nWidth = 0, int32_t nHeight = 0,
                                ImageSpacing sSpacing = {}) {
        return ArtNew<HTMLImage>(sURL, nWidth, nHeight, Align::NONE, sSpacing, &sView);
    }

    TestProfile sFolder;
    TestViewport sView;
    // Members are built in the order they are declared, so sFolder must stay above sPath, and
    // sPath above sMoon.
    const std::string sPath = sFolder.Write("moon.bmp", MakeBmp(100, 50));
    const URL sMoon{sPath, true};
};

} // namespace

TEST_F(Images, OneOfGivenSizeShowsAFrameUntilAnIdleStepLoadsIt) {
    PlainList sList;
    RepaintRequests sRequests;
    sList.SetContainer(&sRequests);
    const Image& sImage = sList.Add(MakeImage(sMoon, 100, 50, {4, 2, 1}), {10, 20});
    // The spacing is horizontal, vertical and border, each counted on both sides: 100 + 2 * (4 +
    // 1) = 110 and 50 + 2 * (2 + 1) = 56.
    const RECTANGLE sRoom({10, 20}, {110, 56});

    sList.Display({});
    sList.Display({});
    EXPECT_EQ(sImage.GetPicture(), nullptr);
    EXPECT_EQ(sView.TakeRecord().asFrames, Rects(2, sRoom));

    // Two displays have queued the image just once, so the second call finds nothing to do.
    EXPECT_TRUE(sView.ProcessQueuedItem());
    EXPECT_FALSE(sView.ProcessQueuedItem());
    EXPECT_EQ(sRequests.asRects, Rects{sRoom});

    sList.Display({});
    EXPECT_EQ(sView.sRecord.asFrames, Rects());
    EXPECT_EQ(sView.sRecord.asPictures, Rects{RECTANGLE({15, 23}, {100, 50})});
}

TEST_F(Images, OneThatWasDroppedFromTheQueueQueuesAgain) {
    const auto psImage = MakeImage(sMoon, 10, 10);
    psImage->Display({});
    sView.ClearQueues();
    psImage->Display({});
    sView.RunIdleWork();
    EXPECT_NE(psImage->GetPicture(), nullptr);
}

TEST_F(Images, OneWithoutASizeIsLoadedToBeMeasured) {
    const struct {
        URL sURL;
        ItemSize sExpected;
    } asCases[] = {
        {sMoon, {102, 52}},
        {URL("FILE://" + sPath), {102, 52}},
        {URL("http://" + sPath), {}},
        {URL("", true), {}},
        {URL(sFolder.GetPath("missing.bmp"), true), {}},
        {URL(sFolder.Write("damaged.bmp", "BM and no more"), true), {}},
    };
    for (const auto& sCase : asCases) {
        // A width without a height does not count as a size, so the file's 100 by 50 is used, plus
        // a border of 1 on each side. Where nothing can be loaded, the border takes no room
        // either.
        EXPECT_EQ(MakeImage(sCase.sURL, 30, 0, {0, 0, 1})->GetSize(), sCase.sExpected)
            << sCase.sURL.GetURLString();
    }
}

TEST_F(Images, ADamagedPictureKeepsItsFrameAndIsNotReadAgain) {
    const auto psImage = MakeImage(URL(sFolder.Write("sun.bmp", "no picture"), true), 10, 10);
    psImage->Display({});
    EXPECT_FALSE(sView.ProcessQueuedItem());

    // The file is good from here on, but the failure is remembered, so the image goes on drawing
    // its frame.
    sFolder.Write("sun.bmp", MakeBmp(10, 10));
    psImage->Display({});
    EXPECT_EQ(sView.sRecord.asFrames.size(), 2U);
    EXPECT_EQ(psImage->LoadPicture(), nullptr);
}

TEST_F(Images, SizesFollowTheSpacingAndStayInRange) {
    const auto psImage = MakeImage(sMoon, 20, 10, {2, 0, 0});
    psImage->SetHSpace(5);
    EXPECT_EQ(psImage->GetSize(), (ItemSize{30, 10}));

    // Negative sizes count as not given and negative spacing as none, which leaves the measured
    // 100 by 50. Sums too large for the type stop at INT32_MAX.
    EXPECT_EQ(MakeImage(sMoon, -20, -10, {-99, -99, -99})->GetSize(), (ItemSize{100, 50}));
    EXPECT_EQ(MakeImage(sMoon, INT32_MAX, 1, {INT32_MAX, 0, INT32_MAX})->GetSize(),
              (ItemSize{INT32_MAX, INT32_MAX}));
}

TEST_F(Images, OnPaperAGivenSizeDoesNotCount) {
    sView.MakePrinter();
    EXPECT_EQ(MakeImage(sMoon, 20, 10)->GetSize(), ItemSize());
}

TEST_F(Images, ADatabasePictureFallsBackToTheNamedBitmaps) {
    TestDatabase sDatabase;
    const std::string sSource = sDatabase.AddPicture(7, MakeBmp(12, 8));
    EXPECT_EQ(TXRImage(sSource, Align::NONE, {}, &sView).GetSize(), (ItemSize{12, 8}));

    const TXRImage sNamed("comet", Align::NONE, {}, &sView);
    EXPECT_EQ(sNamed.LoadPicture(), nullptr);
    sDatabase.AddBitmap("comet", MakeBmp(5, 6));
    // A failed lookup by name is not remembered: the same object finds the bitmap once it has been
    // added.
    EXPECT_EQ(sNamed.GetSize(), (ItemSize{5, 6}));
}

TEST_F(Images, AnIconTakesRoomOnlyWhenItsKeyHasOne) {
    TestDatabase sDatabase;
    sDatabase.AddIcon("map", MakeBmp(16, 16));
    sDatabase.AddIcon("map-large", MakeBmp(32, 32));

    // The key is matched without regard to case, and the last argument chooses the "-large" icon.
    EXPECT_EQ(IconImage("show md=MAP", &sView, false).GetSize(), (ItemSize{16, 16}));
    EXPECT_EQ(IconImage("show md=SND", &sView, false).GetSize(), ItemSize());
    IconImage("show md=MAP", &sView, true).Display({1, 2});
    EXPECT_EQ(sView.sRecord.asPictures, Rects{RECTANGLE({1, 2}, {32, 32})});
}
