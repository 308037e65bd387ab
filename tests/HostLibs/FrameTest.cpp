/*
 * Checks that getAppFrameAPI reaches the TestFrame while it lives, and afterwards still returns an
 * object, one that answers with null and an empty text.
 */
#include "support/TestFrame.h"

#include <gtest/gtest.h>

TEST(Frame, TheInstalledFrameServesUntilItGoes) {
    {
        TestFrame sFrame;
        getAppFrameAPI()->dispatch(std::string("article uid=1"), false);
        EXPECT_EQ(sFrame.asCommands, std::vector<std::string>{"article uid=1"});
        EXPECT_EQ(getAppFrameAPI()->getPrintCopyright(), sFrame.sCopyright);
    }
    EXPECT_EQ(getAppFrameAPI()->dispatch("article uid=2", false), nullptr);
    EXPECT_STREQ(getAppFrameAPI()->getPrintCopyright(), "");
}
