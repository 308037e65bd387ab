/*
 * Turns what a converter yields into short strings, so that tests can compare whole conversions as
 * text. Convert builds a converter on the fixture, Drain pulls items until none is left, and
 * Describe picks a helper by the kind of format or the category of item. Most helpers read the
 * item's properties, but a table is drawn on the fixture's viewport and described by the texts
 * recorded there. Ordinary values, such as 12 points or black, are left out, so an expectation
 * names only what is special.
 */
#include "ConverterTest.h"

#include "ArticleBase/Display/HTMLImage.h"
#include "ArticleBase/Display/TXRImage.h"
#include "ArticleBase/Display/Title.h"
#include "ArticleBase/Links/Reference.h"

#include <sstream>

namespace {

template <class... Values>
std::string InBrackets(std::string_view sName, const Values&... asValues) {
    std::ostringstream sOut;
    // With no values the fold below expands to nothing and the lambda goes unused, hence the
    // attribute.
    [[maybe_unused]] const auto Write = [&sOut]<class Value>(const Value& sValue) {
        // Scoped enumerations have no stream operator, so they are written as their number, as in
        // "[align 2]".
        if constexpr (std::is_enum_v<Value>)
            sOut << ' ' << static_cast<int>(sValue);
        else
            sOut << ' ' << sValue;
    };
    sOut << '[' << sName;
    (Write(asValues), ...);
    return sOut.str() + ']';
}

// The cast is to a reference, so an object whose class does not match its kind throws
// std::bad_cast instead of being misread.
template <class Derived, class Base>
const Derived& As(const Base& sObject) {
    return dynamic_cast<const Derived&>(sObject);
}

std::string DescribeOutline(const TOCFormat& sOutline) {
    std::string sEntries = "outline";
    // Entries follow the name without a space, each in its own brackets: "[outline[n 2 a]]".
    for (const auto& sEntry : sOutline.GetEntries())
        sEntries += InBrackets(sEntry.GetText(), sEntry.GetLevel(), sEntry.GetAnchor());
    return InBrackets(sEntries);
}

// A kind that has no case here comes out as "[?]", which shows up as a mismatch in the test.
std::string DescribeFormat(const FormatItem& sFormat) {
    switch (sFormat.GetKind()) {
    case FormatKind::LINE_BREAK:
        return "[br]";
    case FormatKind::PARAGRAPH_BREAK:
        return InBrackets("p", As<ParagraphBreakFormat>(sFormat).GetAlignment());
    case FormatKind::ALIGN:
        return InBrackets("align", As<AlignFormat>(sFormat).GetAlignment());
    case FormatKind::INDENT_BODY: {
        const auto& sIndent = As<IndentBodyFormat>(sFormat);
        return InBrackets(sIndent.IsStart() ? "indent" : "/indent", sIndent.GetAmount());
    }
    case FormatKind::TOC:
        return DescribeOutline(As<TOCFormat>(sFormat));
    case FormatKind::HEADING_START: {
        const auto& sHeading = As<HeadingStartFormat>(sFormat);
        return InBrackets("h", sHeading.GetLevel(), sHeading.HasBreak());
    }
    case FormatKind::HEADING_END:
        return "[/h]";
    case FormatKind::BLOCKQUOTE_START:
        return "[quote]";
    case FormatKind::BLOCKQUOTE_END:
        return "[/quote]";
    case FormatKind::POSITION_LABEL: {
        const auto& sLabel = As<PositionLabelFormat>(sFormat);
        return InBrackets(sLabel.BindsToNextLine() ? "line label" : "label", sLabel.GetName());
    }
    case FormatKind::ORDERED_LIST: {
        const auto& sList = As<OrderedListFormat>(sFormat);
        return InBrackets(sList.IsEnd() ? "/ol" : "ol", sList.GetStartNumber());
    }
    case FormatKind::UNORDERED_LIST: {
        const auto& sList = As<UnorderedListFormat>(sFormat);
        return InBrackets(sList.IsEnd() ? "/ul" : "ul", sList.GetBulletType());
    }
    case FormatKind::LIST_ITEM:
        return InBrackets("li", As<ListItemFormat>(sFormat).GetBulletType());
    }
    return "[?]";
}

std::string DescribeLook(const DisplayInfo& sInfo, uint32_t nPoints, uint32_t nUserHilite,
                         const std::string& sLink) {
    std::ostringstream sOut;
    // A letter's place is the number of its modifier, so the string must keep the order of
    // ModifierSet::Modifier.
    constexpr std::string_view LETTERS = "bui^vfch";
    for (size_t nBit = 0; nBit < LETTERS.size(); ++nBit) {
        if (sInfo.GetModifiers().Contains(static_cast<ModifierSet::Modifier>(nBit)))
            sOut << LETTERS[nBit];
    }
    if (nPoints != 12)
        sOut << nPoints;
    if (nUserHilite != 0)
        sOut << '*' << nUserHilite;
    // The unary plus promotes the components to int, so that byte-sized ones print as numbers and
    // not as characters.
    if (const ZColor sColor = ZColor::FromValue(sInfo.GetColor()); sColor != ZColor(0, 0, 0))
        sOut << InBrackets("rgb", +sColor.GetRed(), +sColor.GetGreen(), +sColor.GetBlue());
    if (!sLink.empty())
        sOut << '>' << sLink;
    // Bold text of 18 points in pure red gives "{b18[rgb 255 0 0]}"; text with nothing special
    // gets no braces at all.
    return sOut.view().empty() ? "" : '{' + sOut.str() + '}';
}

// An item without a link and one whose link has an empty target read the same.
std::string CommandOf(const DisplayableItem& sItem) {
    return sItem.GetLink() ? sItem.GetLink()->GetLinkTargetString() : "";
}

// White space gives one "_" for each character. A "~" after punctuation marks a place where the
// line may break. The ascent is passed on as the point size.
std::string DescribeString(const StringItem& sItem) {
    std::string sText(sItem.GetChars());
    if (sItem.GetType() == ItemType::WHITE_SPACE)
        sText = std::string(sText.size(), '_');
    else if (sItem.GetType() == ItemType::PUNCTUATION)
        sText = '(' + sText + (sItem.IsBreakOpportunity() ? ")~" : ")");
    return sText + DescribeLook(sItem.GetDisplayInfo(), sItem.GetAscent(), sItem.GetUserHilite(),
                                CommandOf(sItem));
}

// An image that is not stored must be an HTMLImage, or the cast throws. The link's target follows
// the brackets with no mark between, as in "[file f.bmp 0 0 0 0]x".
std::string DescribeImage(const Image& sImage) {
    const auto* psStored = dynamic_cast<const TXRImage*>(&sImage);
    const std::string sSource =
        psStored ? "stored " + psStored->GetSource() : "file " + As<HTMLImage>(sImage).GetPath();
    return InBrackets(sSource, sImage.GetAlignment(), sImage.GetHSpace(), sImage.GetVSpace(),
                      sImage.GetBorder()) +
           CommandOf(sImage);
}

// The first TakeRecord drops what was drawn earlier, so that only this table's texts are listed,
// in the order of drawing. Heights become points by three quarters: 16 gives 12, which is left out
// as ordinary, and 32 gives 24.
std::string DescribeTable(DisplayableItem& sTable, TestViewport& sViewport) {
    sViewport.TakeRecord();
    sTable.Display({0, 0});
    std::string sTexts = "table";
    for (const auto& sText : sViewport.TakeRecord().asTexts)
        sTexts += ' ' + sText.sText +
                  DescribeLook(sText.sInfo, sText.sSize.cy * 3 / 4, sText.nUserHilite, sText.sLink);
    return InBrackets(sTexts);
}

} // namespace

std::string ConverterTest::Describe(const ConvertedItem& sItem) const {
    if (sItem.psFormat)
        return DescribeFormat(*sItem.psFormat);
    if (!sItem.psItem)
        return "[nothing]";
    DisplayableItem& sShown = *sItem.psItem;
    switch (sShown.GetCategory()) {
    case ItemCategory::STRING:
        return DescribeString(As<StringItem>(sShown));
    case ItemCategory::COMPLEX: {
        std::string sParts;
        for (const auto& psPart : As<ComplexWord>(sShown).GetParts())
            sParts += '+' + DescribeString(*psPart);
        // Removes the leading "+". A composite must have at least one part, since substr(1) throws
        // on an empty string.
        return sParts.substr(1);
    }
    case ItemCategory::TITLE:
        return InBrackets("title", As<Title>(sShown).GetText());
    case ItemCategory::TABLE:
        // Items can share the table category without being a whole table; those are named but not
        // drawn.
        return sShown.GetType() == ItemType::TABLE ? DescribeTable(sShown, sViewport)
                                                   : "[part of a table]";
    default:
        return sShown.GetType() == ItemType::IMAGE ? DescribeImage(As<Image>(sShown)) : "[rule]";
    }
}

std::string ConverterTest::Drain(ConverterBase& sConverter) const {
    std::string sAll;
    // The loop ends at the first item that tests false. The check after it makes sure that the
    // converter also counts itself done, and did not merely yield an empty item midway.
    while (const ConvertedItem sItem = sConverter.GetNext())
        sAll += (sAll.empty() ? "" : "|") + Describe(sItem);
    EXPECT_TRUE(sConverter.IsDone());
    return sAll;
}

// The width is set before the first item is pulled, so that tables have one to be laid out in.
std::string ConverterTest::Convert(std::string_view sMarkup) {
    HTMLConverter sConverter(*this, sMarkup);
    sConverter.SetWidth(600);
    return Drain(sConverter);
}

void ConverterTest::ExpectConversions(std::initializer_list<Case> asCases) {
    for (const Case& sCase : asCases) {
        // Keeps a base group left by an earlier row or by the test from changing this row's sizes.
        // The markup is added to the failure message to tell which row failed.
        sSheet.SetBaseGroupIndex(TestStyleSheet::BASE_GROUP);
        EXPECT_EQ(Convert(sCase.pszMarkup), sCase.pszExpected) << sCase.pszMarkup;
    }
}

std::shared_ptr<HTMLParser> ConverterTest::MakeParser(std::string_view sMarkup) const {
    return std::make_shared<HTMLParser>(sMarkup, *sSheet.GetNamedCharTable());
}

// Returns a copy, which stays valid when the converter reads on or is gone.
std::string ConverterTest::GetText(HTMLConverter& sConverter) {
    return std::string(sConverter.GetTextBuffer()->GetRemainingText());
}
