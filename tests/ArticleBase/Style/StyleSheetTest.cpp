/*
 * Checks how a style sheet is read from a file and how its faces, groups, options and page formats
 * are then looked up. Most tests put the two text blocks below together with extra sections, load
 * them through the fixture and question the sheet. Further tests cover a copy that outlives its
 * source, the collection that shares loaded sheets, and the measurements and fonts kept at run
 * time. Styles are found through the active group, so the index set last decides what a name
 * means.
 */
#include "ArticleBase/Style/StyleSheet.h"

#include "ArticleBase/Style/StyleSheetCollection.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// Serif covers two ranges of codes, the second with separate screen and print names in parentheses
// because they contain spaces.
const std::string FACES = R"(; A sheet for the tests
[typeface] and whatever follows
Serif
0-255=Book|Roman
256-511 (Signs) (Printed Signs)
  Sans
0-255=Plain
)";

// The styles ahead of the Group line fall into a first group named Default. NORMAL stands in both
// groups with different sizes, which lets a test tell the groups apart, and Loud names no face.
const std::string STYLES = R"([Style]
NORMAL = Serif 12 Sans 30 ; the second face and size do not count
Loud = bold	ITALIC 14
Group: Size2
NORMAL=Sans 16
)";

class StyleSheetTest : public testing::Test {
protected:
    // Starting from a new sheet keeps one case from leaving anything behind for the next. The path
    // is a temporary that lives until Initialize has returned.
    bool Load(const std::string& sText) {
        sSheet = StyleSheet();
        return sSheet.Initialize(sFolder.Write("test.sty", sText).c_str());
    }

    TempDir sFolder;
    StyleSheet sSheet;
};

} // namespace

TEST_F(StyleSheetTest, NeedsATypeFaceAndANormalStyleInTheFirstGroup) {
    // A space before [Style], another section header in front of it, or an empty [Style] ahead of
    // the filled one each make the sheet unusable. So does a face whose one range runs backwards.
    const std::pair<std::string, bool> asCases[] = {
        {FACES + STYLES, true},
        {"", false},
        {STYLES, false},
        {FACES + " " + STYLES, false},
        {FACES + "[Named Chars]\n" + STYLES, false},
        {FACES + "[Style]\n" + STYLES, false},
        {"[TypeFace]\nBackwards\n9-1=Book\n" + STYLES, false},
    };
    for (const auto& [sText, bUsable] : asCases)
        EXPECT_EQ(Load(sText), bUsable) << sText;
    EXPECT_FALSE(StyleSheet().Initialize(sFolder.GetPath("missing.sty").c_str()));
}

TEST_F(StyleSheetTest, FindsStylesInTheActiveGroup) {
    ASSERT_TRUE(Load(FACES + STYLES));
    EXPECT_EQ(sSheet.GetActiveGroup().GetName(), "Default");
    EXPECT_EQ(sSheet.GetStyleFromName("normal")->GetPointSize(), 12);
    EXPECT_EQ(sSheet.GetStyleFromName("normal")->GetTypeFace().GetName(), "Serif");
    EXPECT_EQ(sSheet.GetStyleFromName("LOUD")->GetModifiers(),
              (ModifierSet{ModifierSet::BOLD, ModifierSet::ITALIC}));

    // Style names are found in any case, but "size2" does not find the group Size2.
    EXPECT_FALSE(sSheet.SetActiveGroup("size2"));
    EXPECT_TRUE(sSheet.SetActiveGroup(2));
    // This index counts from 1, so 2 means Size2. Loud exists in the first group alone, and the
    // search does not fall back to it.
    sSheet.SetActiveGroupIndex(2);
    EXPECT_EQ(sSheet.GetStyleFromName("NORMAL")->GetPointSize(), 16);
    EXPECT_EQ(sSheet.GetStyleFromName("Loud"), nullptr);

    // An index past the end is returned as given, yet the base group is then the last one.
    EXPECT_EQ(sSheet.SetBaseGroupIndex(9), 9U);
    EXPECT_EQ(sSheet.GetBaseGroup().GetName(), "Size2");
}

TEST_F(StyleSheetTest, MapsCodesToFacesAndFontsBackToCodes) {
    ASSERT_TRUE(Load(FACES + STYLES));
    AvStyle& sNormal = *sSheet.GetStyleFromName("NORMAL");
    const TypeFace& sFace = sNormal.GetTypeFace();
    EXPECT_STREQ(sFace.PrintFaceNameForChar('a'), "Book|Roman");
    EXPECT_STREQ(sFace.FaceNameForChar(300), "Signs");
    EXPECT_STREQ(sFace.PrintFaceNameForChar(300), "Printed Signs");
    // The range starts at 256, so code 300 lies 300 - 256 = 44 into it.
    EXPECT_EQ(sFace.OffsetInRange(300), 44);
    EXPECT_EQ(sFace.FaceNameForChar(512), nullptr);

    // A font is kept for the whole range of its code: added for 300, it is found for 511 but not
    // for 'a'. Screen and print fonts are kept apart.
    sNormal.AddScreenFont({}, 300, 1, 7);
    EXPECT_EQ(sNormal.FindScreenFont({}, 511, 1), 7U);
    EXPECT_EQ(sNormal.FindScreenFont({}, 'a', 1), INVALID_FONT_ID);
    EXPECT_EQ(sNormal.FindScreenFont({}, 300, 2), INVALID_FONT_ID);
    EXPECT_EQ(sNormal.FindPrintFont({}, 300, 1), INVALID_FONT_ID);

    // A style without a face still takes a font, whose range then starts at 0.
    AvStyle& sFaceless = *sSheet.GetStyleFromName("Loud");
    EXPECT_EQ(sFaceless.GetTypeFace().FaceNameForChar('a'), nullptr);
    sFaceless.AddScreenFont({}, 'a', 1, 8);

    sSheet.SetActiveGroupIndex(1);
    // Neither expected base is 1, so the checks prove that the call has set the value.
    uint16_t nBase = 1;
    EXPECT_FALSE(sSheet.GetCharRangeBase(9, nBase));
    EXPECT_TRUE(sSheet.GetCharRangeBase(7, nBase) && nBase == 256);
    EXPECT_TRUE(sSheet.GetCharRangeBase(8, nBase) && nBase == 0);
}

TEST_F(StyleSheetTest, ReadsOptions) {
    // A line without an equals sign ends the section, so Lost is not read. The second [Option]
    // does not replace the Margin of the first.
    ASSERT_TRUE(Load(FACES + STYLES + R"([Option]
Margin = 12 ; pixels
Wallpaper=
AlwaysWordWrap=TRUE
Flag=1
Orange=255, 128, 0
Short=300
this line ends the section
Lost=1
[Performance]
Speed=3
[Option]
Margin=99
)"));
    EXPECT_STREQ(sSheet.GetOptionValue("margin"), "12");
    EXPECT_STREQ(sSheet.GetOptionValue("Wallpaper"), "");
    EXPECT_EQ(sSheet.GetOptionValue("Lost"), nullptr);
    EXPECT_TRUE(sSheet.GetAlwaysWordWrap() && sSheet.GetAllowDragSelect());
    // The value 1 does not count as true, and since the option is present, the default of true is
    // not used either.
    EXPECT_FALSE(sSheet.GetBoolOptionValue("Flag", true));
    EXPECT_EQ(sSheet.GetOptionColor("Orange", {}), ZColor(255, 128, 0));
    // Each part is cut to a byte, 300 - 256 = 44, and parts that are left out become 0.
    EXPECT_EQ(sSheet.GetOptionColor("Short", {}), ZColor(44, 0, 0));
    EXPECT_EQ(sSheet.GetOptionColor("Lost", {}), ZColor());
    EXPECT_STREQ(sSheet.GetPerformanceOptionValue("Speed"), "3");
    EXPECT_EQ(sSheet.GetIntPerformanceOptionValue("Speed", -1), -1);
    EXPECT_EQ(sSheet.GetIntPerformanceOptionValue("Margin", -1), 12);
}

TEST_F(StyleSheetTest, ReadsPageFormats) {
    ASSERT_TRUE(Load(FACES + STYLES + "[Option]\nNumberOfPageFormats=2\n[PageFormat1]\n" +
                     "NumberOfAreas=2\nWidth=3.5\nHeight=9\nLeft2=4.25\nCopyrightTop=10\n"));
    const PageFormat& sFirst = *sSheet.GetPageFormat(0);
    ASSERT_EQ(sFirst.asAreas.size(), 2U);
    EXPECT_EQ(sFirst.asAreas[1].fLeft, 4.25F);
    EXPECT_EQ(sFirst.asAreas[1].fHeight, 9);
    EXPECT_EQ(sFirst.sCopyrightArea.fWidth, 3.5F);

    // The count in [Option] creates the entry, even where the file has no section for it.
    const PageFormat& sMissing = *sSheet.GetPageFormat(1);
    EXPECT_TRUE(sMissing.asAreas.empty());
    EXPECT_EQ(sMissing.fFontSizeMultiplier, 1);
    EXPECT_EQ(sSheet.GetPageFormat(2), nullptr);
}

TEST_F(StyleSheetTest, LimitsTheCountsInTheFile) {
    // Counts come straight from the file, so each is held at 1000 and a negative one gives no
    // areas.
    ASSERT_TRUE(Load(FACES + STYLES + "[Option]\nNumberOfPageFormats=2000000000\n" +
                     "[PageFormat1]\nNumberOfAreas=2000000000\n[PageFormat2]\nNumberOfAreas=-1\n"));
    EXPECT_EQ(sSheet.GetNumberOfPageFormats(), 1000U);
    EXPECT_EQ(sSheet.GetPageFormat(0)->asAreas.size(), 1000U);
    EXPECT_TRUE(sSheet.GetPageFormat(1)->asAreas.empty());
}

TEST_F(StyleSheetTest, ACopyOutlivesItsSource) {
    ASSERT_TRUE(Load(FACES + STYLES));
    // release gives up the ownership on this side as the array is handed to the sheet.
    ASSERT_TRUE(sSheet.AcceptFontArray(*ArtNew<FontArray>().release()));
    const StyleSheet sCopy = sSheet;
    // Replacing the source would leave the copy dangling if its styles still pointed to the faces
    // or the font array of the original.
    sSheet = StyleSheet();
    EXPECT_EQ(sCopy.GetStyleFromName("NORMAL")->GetTypeFace().GetName(), "Serif");
    EXPECT_TRUE(sCopy.GetFontArray()->GetEntries().empty());
}

TEST_F(StyleSheetTest, TheCollectionReadsAUsableFileOnce) {
    StyleSheetCollection sCollection;
    const std::string sPath = sFolder.Write("shared.sty", "");
    // A failed load is not remembered, so the same path works once the file is good. After that
    // the file is not read again, which is why emptying it changes nothing.
    EXPECT_EQ(sCollection.Load(sPath), nullptr);
    sFolder.Write("shared.sty", FACES + STYLES);
    const StyleSheet* psLoaded = sCollection.Load(sPath);
    ASSERT_NE(psLoaded, nullptr);
    sFolder.Write("shared.sty", "");
    EXPECT_EQ(sCollection.Load(sPath), psLoaded);
}

// A size measured at one scale, or for one printer, is no size at another.
TEST_F(StyleSheetTest, AStyleKeepsWhatWasMeasuredForEachScaleAndEachPrinter) {
    ASSERT_TRUE(Load(FACES + STYLES));
    AvStyle& sStyle = *sSheet.GetStyleFromName("NORMAL");
    // The steps give 0.5, 0.75 and so on up to 2.25. A float holds all of them exactly, so each
    // can be found again by comparing.
    const auto ScaleOf = [](int nStep) { return 0.5F + 0.25F * static_cast<float>(nStep); };
    for (int nStep = 0; nStep < 8; ++nStep) {
        AvStyle::Metrics* psKept = sStyle.GetScreenMetrics(ScaleOf(nStep));
        ASSERT_NE(psKept, nullptr) << nStep;
        EXPECT_EQ(psKept->nLineHeight, 0) << nStep;
        psKept->nLineHeight = 10 + nStep;
    }
    // Reading back after all eight are filled shows that no later scale has overwritten an earlier
    // one.
    for (int nStep = 0; nStep < 8; ++nStep)
        EXPECT_EQ(sStyle.GetScreenMetrics(ScaleOf(nStep))->nLineHeight, 10 + nStep) << nStep;
    // Beyond that many scales, what is measured is not kept.
    EXPECT_EQ(sStyle.GetScreenMetrics(ScaleOf(8)), nullptr);

    // Print metrics belong to a resolution and a scale together. A new pair starts at 0, and going
    // back to 300 finds the 50 again.
    sStyle.SetPrintResolution({300, 300});
    sStyle.GetPrintMetrics(1)->nLineHeight = 50;
    EXPECT_EQ(sStyle.GetPrintMetrics(1.5F)->nLineHeight, 0);
    sStyle.SetPrintResolution({600, 600});
    EXPECT_EQ(sStyle.GetPrintMetrics(1)->nLineHeight, 0);
    sStyle.SetPrintResolution({300, 300});
    EXPECT_EQ(sStyle.GetPrintMetrics(1)->nLineHeight, 50);
    // Scale 1 is step 2 from above, so its height is still 10 + 2 = 12 and the print values have
    // not touched it.
    EXPECT_EQ(sStyle.GetScreenMetrics(1)->nLineHeight, 12);
}

TEST(FontArray, HoldsAHundredFontsOnceEach) {
    FontArray sFonts;
    for (uint16_t nFont = 1; nFont <= 100; ++nFont) {
        EXPECT_NE(sFonts.Add({.nFontID = nFont, .nOverhang = nFont}), nullptr);
        // The ID is already there, so the second call must be refused and must leave the stored
        // overhang alone, as the last check confirms for 42.
        EXPECT_EQ(sFonts.Add({.nFontID = nFont}), nullptr);
    }
    // This ID is new, so it is refused because the array is full.
    EXPECT_EQ(sFonts.Add({.nFontID = 101}), nullptr);
    EXPECT_EQ(sFonts.Find(101), nullptr);
    EXPECT_EQ(sFonts.GetOverhang(42), 42);
}
