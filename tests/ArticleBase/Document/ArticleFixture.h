#pragma once

#include "ArticleBase/Document/ArticleCell.h"
#include "support/TestArticle.h"
#include "support/TestDatabase.h"
#include "support/TestFrame.h"
#include "support/TestProfile.h"
#include "support/TestStyleSheet.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

/// A host with a style sheet and a database. Its views are 40 characters wide and 5 lines high.
class ArticleFixture : public testing::Test {
protected:
    static constexpr int32_t LINE = TestViewport::LINE_HEIGHT;
    static constexpr ItemSize VIEW{40 * TestViewport::CHARACTER_WIDTH, 5 * LINE};
    static constexpr int32_t UID = 7;

    using Article = std::unique_ptr<TestArticle>;

    ArticleFixture() { TestStyleSheet::Install(sProfile); }

    /// Sets a key of the profile's [Article] section.
    static void Configure(const char* pszKey, const char* pszValue);

    /// An article in its window, before the first paint.
    static Article Attach(const std::string& sCommand);
    /// The same after it.
    static Article Open(const std::string& sCommand);
    /// Enters the markup in the database under UID, and opens it with further keys.
    Article Show(std::string_view sMarkup, const std::string& sKeys = {});

    /// An outline of the sections "s0", "s1" and so on. Line 2 of section 1 reads "w1x2", and has
    /// the label "l1x2".
    static std::string MakeSections(int nSections, int nLines);

    /// The lines of a record without the blanks at their ends, parted by "|".
    static std::string GetLines(const ViewportRecord& sRecord);
    static std::string GetTopLine(TestArticle& sArticle);
    /// The middle of the first character of a text that the view shows.
    static _POINT PointAt(TestArticle& sArticle, std::string_view sText);
    /// Drags from one word of the view to another.
    static void Select(TestArticle& sArticle, std::string_view sFirst, std::string_view sLast);

    TestProfile sProfile;
    TestDatabase sDatabase;
    TestFrame sHost;
    /// Opens what Show has entered.
    std::string sCommand;
};
