/*
 * Each test feeds short markup to an HTMLConverter and compares the items that come out with a
 * compact text form of them. Most rows go through ExpectConversions, which starts each row from
 * the same base style group. Tests that need more hold the converter themselves, to set a width or
 * a style, to follow a link, or to draw an item. The fixture is the article that the converter
 * works for, so what a test changes in its sheet, viewport or caption flag reaches the conversions
 * that follow in that test.
 */
#include "ConverterTest.h"

#include "ArticleBase/Links/Reference.h"
#include "support/BmpWriter.h"
#include "support/TestDatabase.h"
#include "support/TestFrame.h"

namespace {

using ConverterTags = ConverterTest;

std::string Repeat(std::string_view sText, int nTimes) {
    std::string sAll;
    while (nTimes-- > 0)
        sAll += sText;
    return sAll;
}

} // namespace

// End tags bring values of their own: the outdent opened with 9 closes with 50, and the list
// started at -3 closes with 0. An outline entry before the outline opens is dropped, and opening
// an outline again discards the entries gathered so far.
TEST_F(ConverterTags, YieldFormats) {
    ExpectConversions({
        {"<P ALIGN=right></P><BR></BR><HR></HR>", "[p 3]|[p 0]|[br]|[br]|[rule]"},
        {"<CENTER></CENTER><BLOCKQUOTE></BLOCKQUOTE>", "[align 2]|[align 1]|[quote]|[/quote]"},
        {"<TXROUTDENT INDENT=9></TXROUTDENT>", "[indent 9]|[/indent 50]"},
        {"<UL><LI></LI><LI TXRTYPE=square></UL><DIR TYPE=circle>",
         "[ul 1]|[li 0]|[li 3]|[/ul 1]|[ul 2]"},
        {"<OL><OL START=-3></OL>", "[ol 1]|[ol -3]|[/ol 0]"},
        {"<A NAME=a></A><A NAME=b TXRBINDNL=1>", "[label a]|[line label b]"},
        {"<TXRLI NAME=x></TXROUTLINE><TXROUTLINE></TXROUTLINE>", "[outline]"},
        {"<TXROUTLINE><TXRLI NAME=x><TXROUTLINE><TXRLI NAME=n LEVEL=2 ANCHOR=a></TXROUTLINE>",
         "[outline[n 2 a]]"},
    });
}

// Modifiers do not nest: one end tag clears two B tags, and the end of B also ends STRONG. A
// heading replaces the italics set before it, and they do not return after it.
TEST_F(ConverterTags, ChangeModifiersAndStyles) {
    ExpectConversions({
        {"<STRONG><I><U>a</B><SUP>b</SUP></I></U><SUB>c", "a{bui}|b{ui^}|c{v9}"},
        {"<B><B>a</B>b", "a{b}|b"},
        {"<I><H1>a</H1>b<H3 TXRBREAK=0>c", "[h 1 1]|a{b24}|[/h]|b|[h 3 0]|c{b18}"},
        {"<TXRSCAP>a</TXRSCAP>b", "a{9}|b"},
    });
    // The converter asks the article whether it is a caption, so the flag is set first. In a
    // caption TXRSCAP leaves the size alone: both words stay at 18 points, where the row above
    // gave 9.
    bCaption = true;
    HTMLConverter sCaption(*this, "<TXRSCAP>a</TXRSCAP>b");
    EXPECT_FALSE(sCaption.SetStyle("NO_SUCH_STYLE"));
    EXPECT_TRUE(sCaption.SetStyle("TITLE"));
    EXPECT_EQ(Drain(sCaption), "a{b18}|b{b18}");
}

// Sizes 1 to 7 stand for 6, 8, 9, 12, 15, 18 and 24 points, and plain text starts at 4. A relative
// size counts from the current one and is held in range: 4+1 gives 15 points, 5-5 stops at 6, and
// the huge step stops at 24 without overflow. BASEFONT does not touch the text right after it; its
// size shows once a FONT has ended.
TEST_F(ConverterTags, NestFonts) {
    ExpectConversions({
        {"<FONT SIZE=2>a<FONT SIZE=6>b</FONT>c</FONT>d", "a{8}|b{18}|c{8}|d"},
        {"<FONT SIZE=+1>a<FONT SIZE=-5>b<FONT SIZE=+2147483647>c<FONT SIZE=+0>d",
         "a{15}|b{6}|c{24}|d{24}"},
        {"<FONT COLOR=#FF8000><FONT SIZE=5>a</FONT>b</FONT>c",
         "a{15[rgb 255 128 0]}|b{[rgb 255 128 0]}|c"},
        {"<FONT COLOR=crimson>a<FONT COLOR=unknown>b", "a{[rgb 220 20 60]}|b"},
        {"<B>a</FONT>b", "a{b}|b"},
        {"<H1><FONT SIZE=1>a", "[h 1 1]|a{b}"},
        {"<BASEFONT SIZE=1><BASEFONT SIZE=8>a<FONT SIZE=+1>b</FONT>c", "a|b{9}|c{8}"},
        {"<BASEFONT SIZE=7>a<FONT SIZE=1>b</FONT>c", "a|b{6}|c"},
    });
}

// A heading takes TITLE1 from group A (21), only TITLE from B (15), and in C, which has neither,
// falls back to NORMAL of A (6).
TEST_F(ConverterTags, FallBackWhereAGroupLacksAStyle) {
    const std::string sPath =
        sProfile.Write("sparse.sty", "[TypeFace]\nSerif\n0-255=Times\n[Style]\n"
                                     "Group:A\nNORMAL=Serif 6\nTITLE1=Serif "
                                     "21\nGroup:B\nTITLE=Serif 15\nGroup:C\nOTHER=Serif 30\n");
    StyleSheet sSparse;
    ASSERT_TRUE(sSparse.Initialize(sPath.c_str()));
    // Only the StyleSheet part is assigned, so the article keeps handing out the same object with
    // new contents.
    static_cast<StyleSheet&>(sSheet) = sSparse;
    sViewport.SetStyleSheet(&sSheet);

    EXPECT_EQ(Convert("<H1>a<FONT SIZE=2>b<FONT SIZE=3>c"), "[h 1 1]|a{21}|b{15}|c{6}");
    // Index 1 is group B. It has no NORMAL, so plain text still takes 6 points from A. Convert
    // does not reset the base group as ExpectConversions does.
    sSheet.SetBaseGroupIndex(1);
    EXPECT_EQ(Convert("a<H1>b</H1>c"), "a{6}|[h 1 1]|b{15}|[/h]|c{6}");
}

// After the FONT ends, the text returns to the body's blue, not to black. The second BODY changes
// nothing: the background stays red.
TEST_F(ConverterTags, GiveBodyItsColoursAsFontHasThem) {
    const std::string sWallpaper = sProfile.Write("wall.bmp", MakeBmp(3, 2));
    EXPECT_EQ(Convert("<BODY BGCOLOR=#FF0000 TEXT=#0000FF BACKGROUND=\"file://" + sWallpaper +
                      "\">a"
                      "<FONT COLOR=#0000FF>b</FONT>c<BODY BGCOLOR=white>"),
              "a{[rgb 0 0 255]}|b{[rgb 0 0 255]}|c{[rgb 0 0 255]}");
    EXPECT_EQ(sViewport.sBackgroundColor, ZColor(255, 0, 0));
    EXPECT_EQ(sViewport.sWallpaper, (ItemSize{3, 2}));
}

// Links do not nest: a second A replaces the first, and an A with only a name ends the link but
// leaves the underline. A bracketed target that starts with a parameter gets "article" put before
// it.
TEST_F(ConverterTags, PutLinksOnTextAndPictures) {
    ExpectConversions({
        {"<A TXRREF=[go uid=1]>a b</A>c", "a{u>go uid=1}|_{u>go uid=1}|b{u>go uid=1}|c"},
        {"<A TXRREF=[md=ART uid=1]>a", "a{u>article md=ART uid=1}"},
        {"<A TXRREF=x>a<A TXRREF=y>b<A NAME=n>c", "a{u>x}|b{u>y}|[label n]|c{u}"},
        {"<U><A NAME=n>a</A>b", "[label n]|a{u}|b"},
        {"<A HREF=http://h/p NAME=n>a", "[label n]|a{u>http://h/p}"},
        {"<IMG SRC=s TXRSRC=t ALIGN=right HSPACE=1 VSPACE=2 BORDER=3></IMG>", "[stored t 3 1 2 3]"},
        {"<A TXRREF=x><IMG TXRFILE=f.bmp>", "[file f.bmp 0 0 0 0]x"},
    });
    // When links are not underlined, the end of A leaves alone an underline that U has set; in the
    // rows above it cleared that one too.
    sSheet = TestStyleSheet("UnderlineHotText=false");
    EXPECT_EQ(Convert("<A TXRREF=x>a<U></A>b"), "a{>x}|b{u}");
}

TEST_F(ConverterTags, SendARelativeAddressAsWritten) {
    const TestFrame sFrame;
    HTMLConverter sConverter(*this, "<A HREF=../moon.htm TXRTYPE=2>a");
    const ConvertedItem sWord = sConverter.GetNext();
    EXPECT_EQ(sWord.psItem->GetLink()->GetLinkType(), 2);
    sWord.psItem->GetLink()->Execute();
    EXPECT_EQ(sFrame.asCommands, std::vector<std::string>{"article url=../moon.htm"});
}

// The size 1 inside the script would show on the text after the FONT end tag, so a plain "d"
// proves that the script's tags were not carried out.
TEST_F(ConverterTags, ReadTitlesAndScriptsWithoutShowingThem) {
    ExpectConversions({
        {"<TITLE>The <B>Moon<P>!</TITLE>a", "[title The Moon!]|a"},
        {"<TITLE>open</HTML>a", "[title open]"},
        {"<SCRIPT>if (a<b) c()</SCRIPT>d", "d"},
        {"<SCRIPT>write(\"<TABLE><BASEFONT SIZE=1>\")</SCRIPT></FONT>d", "d"},
    });
}

// Text outside a cell is dropped, and so is a nested table together with the text after it in its
// cell. A cell starts with the look and link in force before the table; what it changes itself
// ends with it.
TEST_F(ConverterTags, BuildTables) {
    ExpectConversions({
        {"<TABLE>x<TR>y<TH>a<TD>b</TD>z<TR><TD COLSPAN=2>c</TABLE>d", "[table a{b} b c]|d"},
        {"<TABLE><TD>x<TR><TD>a<TABLE><TR><TD>y</TABLE>z<TR><TD>b", "[table a b]"},
        {"<I><A TXRREF=x><FONT COLOR=#010203><TABLE><TR><TD>a", "[table a{ui[rgb 1 2 3]}]"},
        {"<TABLE><TR><TD><B>a<TD>b</TABLE>c", "[table a{b} b]|c"},
        {"a<TR>b<TD>c<TH>d</TR></TABLE>e", "a|b|c|d|e"},
        {"<TXRREF>a<TD>b</TXRREF>c", "[table ab]|c"},
    });
}

// The two inequalities show that the attributes are read at all; without them the equality would
// also hold if both were ignored.
TEST_F(ConverterTags, TakeASpacingAndPaddingOfZeroForFive) {
    const auto SizeOf = [this](const std::string& sAttributes) {
        HTMLConverter sConverter(*this, "<TABLE " + sAttributes + "><TR><TD>a");
        sConverter.SetWidth(600);
        return sConverter.GetNext().psItem->GetSize();
    };
    EXPECT_EQ(SizeOf("CELLSPACING=0 CELLPADDING=0"), SizeOf("CELLSPACING=5 CELLPADDING=5"));
    EXPECT_NE(SizeOf("CELLSPACING=1"), SizeOf(""));
    EXPECT_NE(SizeOf("CELLPADDING=1"), SizeOf(""));
}

// Tables opened beyond the 64th are not counted, so 64 end tags close all 100000. With 63 the
// outermost is still open, and "a" is lost as text outside a cell.
TEST_F(ConverterTags, StopNestingAtADepthOf64) {
    EXPECT_EQ(Convert(Repeat("<TABLE>", 100000) + Repeat("</TABLE>", 64) + "a"), "[table]|a");
    EXPECT_EQ(Convert(Repeat("<TABLE>", 64) + Repeat("</TABLE>", 63) + "a"), "[table]");
    EXPECT_EQ(Convert(Repeat("<TITLE><TXRREF>", 50000)), "[title ]");
}

TEST_F(ConverterTags, ShowAReferenceBehindTheIconOfItsFirstLink) {
    TestDatabase sDatabase;
    sDatabase.AddIcon("default", MakeBmp(10, 10));
    HTMLConverter sConverter(*this, "<TXRREF>a<P><A TXRREF=x>b<A TXRREF=y>c</TXRREF>");
    sConverter.SetWidth(600);
    const ConvertedItem sTable = sConverter.GetNext();
    // Describing a table draws it and takes the viewport's record, so the one picture counted
    // below comes from the Display that follows.
    EXPECT_EQ(Describe(sTable), "[table a b{u>x} c{u>y}]");

    sTable.psItem->Display({0, 0});
    ASSERT_EQ(sViewport.sRecord.asPictures.size(), 1U);
    const RECTANGLE sIcon = sViewport.sRecord.asPictures.front();
    EXPECT_EQ(sTable.psItem->FindItemAt({sIcon.left, sIcon.top})->GetLink()->GetLinkTargetString(),
              "x");
}

// The command holds a tag, quotes and a bracket, and must come out unchanged, while the name
// beside it is read as markup and turns italic. A tag that is no image gives null, and nothing is
// left in the converter's own text.
TEST_F(ConverterTags, HandTheCommandOfAnInjectedLinkOverAsAValue) {
    const std::string sCommand = "go a=<b> c=\"]\"";
    HTMLConverter sConverter(*this, "");
    sConverter.SetWidth(600);
    EXPECT_EQ(Describe({sConverter.MakeLinkItem(sCommand, "<I>name"), nullptr}),
              "[table name{ui>" + sCommand + "}]");
    EXPECT_EQ(Describe({sConverter.MakeThumbnailImage(sCommand, "IMG TXRSRC=t"), nullptr}),
              "[stored t 0 0 0 0]" + sCommand);
    EXPECT_FALSE(sConverter.MakeThumbnailImage(sCommand, "HR"));
    EXPECT_EQ(GetText(sConverter), "");
}
