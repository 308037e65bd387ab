/*
 * Checks how the text of a tag becomes a typed tag object and what that object then reports. The
 * fixture holds one factory over the shared character table, and its tests read tags through
 * GetTag or GetEntity, mostly from tables of inputs and expected values. Where a test needs the
 * getters of one class, it casts the result to that class. The last test builds its tags directly
 * instead, in a child process, because it depends on a setting that must not have been read
 * before.
 */
#include "ArticleBase/Markup/TagFactory.h"

#include "ArticleBase/Markup/ATag.h"
#include "ArticleBase/Markup/IMGTag.h"
#include "ArticleBase/Markup/ListTags.h"
#include "ArticleBase/Markup/NamedCharTag.h"
#include "ArticleBase/Markup/TableTags.h"
#include "ArticleBase/Markup/TextTags.h"
#include "ArticleBase/Style/NamedCharTable.h"
#include "support/TestProfile.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

class TagFactoryTest : public testing::Test {
protected:
    // The cast is to a reference, so a tag of another class throws std::bad_cast and fails the
    // test. Callers pass temporary strings and keep several results at once, so a tag must stay
    // valid after its text is gone and after later reads.
    template <class TagClass>
    const TagClass& Read(std::string_view sText) {
        return dynamic_cast<const TagClass&>(sFactory.GetTag(sText));
    }

    // Declared ahead of the factory, so the profile is in place while the factory is built and
    // outlives it.
    TestProfile sProfile;
    TagFactory sFactory{NamedCharTable::GetInstance()};
};

} // namespace

TEST_F(TagFactoryTest, TellsKindAndFormFromTheFirstWord) {
    // A heading needs one digit from 1 up: h9 and /H3 pass, H0 and H10 do not. The flag is true
    // for a start tag, and /P and /TXRLI are expected to count as start tags although they begin
    // with a slash.
    const std::tuple<const char*, AvTag::Kind, bool> asCases[] = {
        {" blockQuote x=1", AvTag::BLOCKQUOTE, true},
        {"/menu", AvTag::UL, false},
        {"h9", AvTag::HEADING, true},
        {"/H3", AvTag::HEADING, false},
        {"H0", AvTag::UNKNOWN, true},
        {"H10", AvTag::UNKNOWN, true},
        {"/P", AvTag::P, true},
        {"/TXRLI", AvTag::TXRLI, true},
        {"/A", AvTag::A, false},
        {"A TXRTYPE=2 NAME=", AvTag::UNKNOWN, true},
        {"/", AvTag::UNKNOWN, true},
    };
    for (const auto& [pszText, eKind, bStart] : asCases) {
        EXPECT_EQ(sFactory.GetTag(pszText).GetKind(), eKind) << pszText;
        EXPECT_EQ(sFactory.GetTag(pszText).IsStartTag(), bStart) << pszText;
    }
}

TEST_F(TagFactoryTest, KeepsNumbersWithinBounds) {
    // The second column is the expected span, held between 1 and 1000, and the third the expected
    // pixel value, held between 0 and 32767. So 1001 gives 1000 as a span but stays 1001 as a
    // width, and a word such as "many" ends at the lower bounds.
    const std::tuple<const char*, int32_t, int32_t> asCases[] = {
        {"7", 7, 7},    {"0", 1, 0},          {"-1", 1, 0},
        {"many", 1, 0}, {"1001", 1000, 1001}, {"99999999999999999999", 1000, 32767},
    };
    for (const auto& [pszNumber, nSpan, nPixels] : asCases) {
        // One string carries all the attributes, and each tag below is given the whole of it,
        // including those its getters do not cover.
        std::string sAll;
        for (const char* pszName : {"rowspan", "colspan", "width", "height", "cellspacing",
                                    "cellpadding", "border", "hspace", "vspace", "indent"})
            sAll += std::string(" ") + pszName + '=' + pszNumber;
        const auto& sCell = Read<TableDataTag>("TD" + sAll);
        const auto& sTable = Read<TableTag>("TABLE" + sAll);
        const auto& sImage = Read<IMGTag>("IMG" + sAll);
        EXPECT_EQ(std::pair(sCell.GetRowSpan(), sCell.GetColSpan()), std::pair(nSpan, nSpan))
            << pszNumber;
        for (const int32_t nRead :
             {sCell.GetWidth(), sTable.GetWidth(), sTable.GetCellSpacing(), sTable.GetCellPadding(),
              sTable.GetBorder(), sImage.GetWidth(), sImage.GetHeight(), sImage.GetBorder(),
              sImage.GetHSpace(), sImage.GetVSpace(),
              Read<TXROutdentTag>("TXROUTDENT" + sAll).GetIndent()})
            EXPECT_EQ(nRead, nPixels) << pszNumber;
    }
    // A font size may be negative, so its lower bound is that of the 32-bit type and not 0.
    EXPECT_EQ(Read<FontTag>("FONT SIZE=-99999999999").GetSize(), INT32_MIN);
}

TEST_F(TagFactoryTest, ReadsWordsAndWidths) {
    // The quotes and the percent sign are taken off the width, leaving 50 and the percent flag.
    // NOWRAP stands here without a value, which is expected to leave IsNoWrap false.
    const auto& sHeader = Read<TableDataTag>("th Align=right VALIGN=Bottom WIDTH=\"50%\" NOWRAP");
    EXPECT_TRUE(sHeader.IsHeader() && sHeader.IsWidthPercent() && !sHeader.IsNoWrap());
    EXPECT_EQ(std::tuple(sHeader.GetWidth(), sHeader.GetAlignment(), sHeader.GetVAlignment()),
              std::tuple(50, Align::RIGHT, VAlign::BOTTOM));
    // "middle" is no horizontal alignment here, and a percent sign without digits makes no
    // percentage.
    const auto& sData = Read<TableDataTag>("td ALIGN=middle WIDTH=%");
    EXPECT_FALSE(sData.IsHeader() || sData.IsWidthPercent());
    EXPECT_EQ(sData.GetAlignment(), Align::NONE);
    EXPECT_EQ(Read<OLTag>("OL TYPE=a").GetNumberingStyle(), OLTag::NumberingStyle::LOWER_ALPHA);
}

TEST_F(TagFactoryTest, KeepsOneTargetOfAnAnchorAndOneSourceOfAnImage) {
    // Joining the three values with bars shows in one string which of them was kept and which came
    // out empty.
    const auto Targets = [this](const char* pszText) {
        const auto& sTag = Read<ATag>(pszText);
        return sTag.GetRef() + '|' + sTag.GetHref() + '|' + sTag.GetName();
    };
    // TXRREF wins over the other two although it comes last, and its square brackets are not part
    // of the value.
    EXPECT_EQ(Targets("A NAME=n HREF=h TXRREF=[r uid=1]"), "r uid=1||");
    EXPECT_EQ(Targets("A NAME=n HREF=h"), "|h|n");

    const auto Sources = [this](const char* pszText) {
        const auto& sTag = Read<IMGTag>(pszText);
        return sTag.GetDatabaseSrc() + '|' + sTag.GetSrc() + '|' + sTag.GetFile();
    };
    // The attribute decides and not its place in the text: TXRSRC goes before DKOSRC, DKOSRC
    // before SRC, and SRC before TXRFILE.
    EXPECT_EQ(Sources("IMG DKOSRC=d TXRSRC=t"), "t||");
    EXPECT_EQ(Sources("IMG SRC=s DKOSRC=d"), "d||");
    EXPECT_EQ(Sources("IMG TXRFILE=f SRC=s"), "|s|");
    EXPECT_EQ(Sources("IMG TXRFILE=f"), "||f");
}

TEST_F(TagFactoryTest, ReadsEntitiesByNameAndByDecimalByte) {
    // A number is cut to one byte, so #321 gives 321 - 256 = 65. Reading stops at the first
    // character that is no decimal digit, which leaves 65 for #65x and 0 for #x41. A character
    // given by number has no code, even where its name would have one.
    const std::tuple<const char*, uint16_t, bool> asCases[] = {
        {"eacute", 233, true}, {"#233", 233, false}, {"#321", 65, false},
        {"#65x", 65, false},   {"#x41", 0, false},   {"nosuchname", 0, false},
    };
    for (const auto& [pszName, nDatabaseChar, bHasCode] : asCases) {
        const auto& sTag = dynamic_cast<const NamedCharTag&>(sFactory.GetEntity(pszName));
        EXPECT_EQ(sTag.GetDatabaseChar(), nDatabaseChar) << pszName;
        EXPECT_EQ(sTag.GetCode() != 0, bHasCode) << pszName;
    }
}

TEST_F(TagFactoryTest, ClosesRowsAndCellsWithoutTheirEndTags) {
    // A nested TABLE closes an open cell but not an open table, and a stray /TD leaves the row
    // open.
    const std::tuple<const char*, const char*, bool> asCases[] = {
        {"TD", "TH", true},       {"TD", "/TR", true},       {"TD", "TABLE", true},
        {"TD", "P", false},       {"TR", "TR", true},        {"TR", "/TABLE", true},
        {"TR", "/TD", false},     {"TABLE", "TABLE", false}, {"TABLE", "/TABLE", true},
        {"TITLE", "TITLE", true}, {"TITLE", "/B", false},
    };
    for (const auto& [pszOpen, pszNext, bCloses] : asCases)
        EXPECT_EQ(sFactory.GetTag(pszOpen).IsClosedBy(sFactory.GetTag(pszNext)), bCloses)
            << pszOpen << pszNext;
}

TEST(ATagDeathTest, TellsSectionsOfAnOldStyleDatabaseByTheirNames) {
    // The setting is read once in a process, so this needs a process of its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto IsToldByName = [] {
        // The profile has to exist before the first ATag is made, since that is when the setting
        // may be read for good.
        const TestProfile sProfile("[Article]\nOldStyleDatabase=1\n");
        return ATag(TagAttributes("A NAME=S1")).IsSectionLink() &&
               !ATag(TagAttributes("A NAME=p1 TXRSECT=1")).IsSectionLink();
    };
    // The exit code carries the answer out of the child. _Exit skips the destructors of static
    // objects, and the profile is already gone by then because the lambda has returned.
    EXPECT_EXIT(std::_Exit(IsToldByName() ? 0 : 1), testing::ExitedWithCode(0), "");
}
