/*
 * Checks that texts are found by group and number or by key, with an empty string for a miss, and
 * that arguments are inserted unchanged.
 */
#include "HostLibs/Strings/StringTable.h"

#include <gtest/gtest.h>

TEST(StringTable, FindsTextsByGroupAndNumberOrByKey) {
    EXPECT_EQ(getString(1, 0x136), "Printing");
    EXPECT_EQ(getString(5, 3000), "Find in Article");
    EXPECT_EQ(getString(1, 3000), "");
    EXPECT_EQ(getString(5, -1), "");

    EXPECT_EQ(getStringForKey(StringGroup::ARTICLE, "@STID_BTN_CLOSE"), "Close");
    // The at sign is part of the key.
    EXPECT_EQ(getStringForKey(StringGroup::ARTICLE, "STID_BTN_CLOSE"), "");
}

TEST(StringTable, InsertsAnArgumentAsItStands) {
    // Format marks inside the argument must come out as plain characters.
    EXPECT_EQ(formatString(StringId::FIND_NOT_FOUND, "%s%n"),
              "\"%s%n\" was not found in this article.");
    EXPECT_EQ(formatString(StringId::PRINT_STATUS, "12"), "Page 12 has been sent to the printer.");
}
