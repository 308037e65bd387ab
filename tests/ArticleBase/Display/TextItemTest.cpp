/*
 * Checks the items that stand for text: single words, composites of several parts, and groups that
 * are drawn as one and can be split into words again. Items refer to ranges of characters in a
 * Buffer, so the fixture first appends the characters and then builds an item on their range.
 * Their sizes come from a test viewport in which a normal character is 8 wide and 16 high. The
 * remaining tests cover shared link handles, characters spelled for the font and language, and the
 * reader that packs word flags into bits.
 */
#include "ArticleBase/Display/ComplexString.h"
#include "ArticleBase/Display/GroupedTextItem.h"
#include "ArticleBase/Display/WordBitReader.h"
#include "ArticleBase/Foundation/TextStat.h"
#include "ArticleBase/Links/Reference.h"
#include "support/TestProfile.h"
#include "support/TestStyleSheet.h"
#include "support/TestViewport.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using Strings = std::vector<std::string>;

class TextItems : public testing::Test {
protected:
    DisplayInfo Look(const char* pszStyle = "NORMAL", uint32_t nColor = 0,
                     ModifierSet sModifiers = {}, uint16_t nCode = 0) {
        return {sView.GetFont(*sSheet.GetStyleFromName(pszStyle), sModifiers, nCode), sModifiers,
                nColor};
    }

    CharRange AppendChars(std::string_view sChars) {
        // Taken before the append, as this count is the offset at which the new characters will
        // start. Ranges made one after the other therefore adjoin, which composites and groups
        // need in order to join them.
        const uint32_t nStart = sText.GetNumberOfCharsLoaded();
        const auto nLength = static_cast<uint32_t>(sChars.size());
        EXPECT_TRUE(sText.AppendBytes(sChars.data(), nLength));
        return {sText, nStart, nLength};
    }

    template <class Item = _Word>
    ArtPtr<StringItem> Make(std::string_view sChars, std::optional<DisplayInfo> sLook = {}) {
        return ArtNew<Item>(AppendChars(sChars), sLook.value_or(Look()), &sView);
    }

    static std::string TextOf(const TextItem& sItem) {
        std::string sShown;
        EXPECT_TRUE(sItem.AppendText(sShown));
        return sShown;
    }

    /// Each piece as "x:text", with a filler's text in brackets.
    static Strings Split(GroupedTextItem& sGroup) {
        Strings asPieces;
        uint32_t nX = 0;
        // StartSplit goes back to the first piece and NextPiece moves on. Both set nX to the left
        // edge of the piece they return.
        for (auto psPiece = sGroup.StartSplit(nX); psPiece; psPiece = sGroup.NextPiece(nX)) {
            const std::string sShown = TextOf(*psPiece);
            asPieces.push_back(std::to_string(nX) + ":" +
                               (psPiece->IsWordType() ? sShown : "[" + sShown + "]"));
        }
        return asPieces;
    }

    TestProfile sProfile;
    TestStyleSheet sSheet;
    TestViewport sView{sSheet};
    // Large enough for the 70000 characters that one of the tests puts into a single word.
    Buffer sText{200000};
};

class WatchedReference : public Reference {
public:
    explicit WatchedReference(bool& _bDestroyed) : Reference("go", 1), bDestroyed(_bDestroyed) {}
    ~WatchedReference() override { bDestroyed = true; }

private:
    bool& bDestroyed;
};

} // namespace

TEST(LinkHandle, KeepsTheLinkUntilTheLastOfManySharesGoes) {
    bool bDestroyed = false;
    // More shares than a 16-bit counter could hold; if the count wrapped round, dropping shares
    // would destroy the link too early.
    std::vector<LinkHandle> asShares(70000, LinkHandle(ArtNew<WatchedReference>(bDestroyed)));
    asShares.resize(1);
    ASSERT_FALSE(bDestroyed);
    EXPECT_EQ(asShares[0].Get()->GetLinkTargetString(), "go");
    asShares[0] = {};
    EXPECT_TRUE(bDestroyed);
}

TEST_F(TextItems, AWordKnowsItsPlaceInTheTextAndOnTheSurface) {
    AppendChars("0123456789");
    const auto psWord = Make("apple");

    EXPECT_EQ(psWord->GetSize(), (ItemSize{40, 16}));
    // The rectangle reaches one pixel past the word on the left and right: it is drawn in columns
    // 100 to 139. Hits are tested against the exact size instead.
    EXPECT_EQ(psWord->GetRectAt({100, 50}), RECTANGLE(99, 50, 140, 65));
    EXPECT_EQ(psWord->FindItemAt({39, 15}), psWord.get());
    for (const _POINT sMiss : {_POINT{40, 15}, _POINT{0, 16}, _POINT{-1, 0}})
        EXPECT_EQ(psWord->FindItemAt(sMiss), nullptr);

    // Ten characters stand in front, so the five letters have offsets 10 to 14, and the end offset
    // is that of the last letter.
    EXPECT_EQ(psWord->GetTextStartOffset(), 10U);
    EXPECT_EQ(psWord->GetTextEndOffset(), 14U);
    for (const uint32_t nOffset : {9U, 10U, 14U, 15U})
        EXPECT_EQ(psWord->ContainsTextOffset(nOffset), nOffset == 10 || nOffset == 14) << nOffset;
}

TEST_F(TextItems, AsksForMetricsUntilTheViewportHasThem) {
    const auto psWord = Make("a");
    sView.bFontsKnown = false;
    EXPECT_EQ(psWord->GetAscent(), TextItem::UNKNOWN_METRIC);
    EXPECT_EQ(psWord->GetVerticalMetrics().nAscent, 16);

    sView.bFontsKnown = true;
    EXPECT_EQ(psWord->GetAscent(), 12);
    // The descent was never asked for while the fonts were known, yet it is 4: one successful
    // lookup keeps both values.
    sView.bFontsKnown = false;
    EXPECT_EQ(psWord->GetDescent(), 4);
}

TEST_F(TextItems, SpellsItsCharactersForTheLanguageAndTheFontsRange) {
    EXPECT_EQ(TextOf(*Make("caf\xE9")), "cafe");
    EXPECT_EQ(TextOf(*Make("a", Look("NORMAL", 0, {}, 353))), "alpha");
    std::string sShown;
    EXPECT_FALSE(Make("a", DisplayInfo())->AppendText(sShown));

    sProfile.SetText("[Article]\nForeignLanguage=1\n");
    TestViewport sForeignView(sSheet);
    EXPECT_EQ(TextOf(_Word(AppendChars("caf\xE9"), Look(), &sForeignView)), "caf\xE9");
    EXPECT_EQ(TextOf(_Word(AppendChars("\x81\x01\t"), Look(), &sForeignView)), "??\t");
    // The language is a setting of Buffer as a whole, so leaving it on would change the spelling
    // in tests that run later.
    Buffer::SetForeignLanguage(false);
}

TEST_F(TextItems, ACompositeDrawsItsPartsOnOneBaseline) {
    const auto psWord = ComplexString::Make(Make("ab"));
    EXPECT_EQ(psWord->GetSize(), (ItemSize{16, 16}));
    psWord->AppendStringItem(Make("C", Look("TITLE1")));
    EXPECT_EQ(psWord->GetSize(), (ItemSize{32, 32}));

    psWord->Select();
    psWord->Display({10, 100});
    const auto& asTexts = sView.sRecord.asTexts;
    ASSERT_EQ(asTexts.size(), 2U);
    // The title part stands at the top, and the smaller one is moved down by the difference of the
    // ascents, 12, so that both rest on row 124.
    EXPECT_EQ(asTexts[0].sAt, (_POINT{10, 112}));
    EXPECT_EQ(asTexts[1].sAt, (_POINT{26, 100}));
    EXPECT_TRUE(asTexts[0].bSelected && asTexts[1].bSelected);
}

TEST_F(TextItems, ACompositeInUnknownFontsIsAsHighAsItsText) {
    sView.bFontsKnown = false;
    const auto psWord = ComplexString::Make(Make("a"));
    psWord->AppendStringItem(Make("b", Look("TITLE1")));
    EXPECT_EQ(psWord->GetHeight(), 32U);
}

TEST_F(TextItems, ACompositeJoinsPartsThatLookAlike) {
    const auto psWord = ComplexString::Make(Make("ab"));
    // Measured before the append on purpose: the joined part must not keep its old width of 16.
    EXPECT_EQ(psWord->GetWidth(), 16U);
    psWord->AppendStringItem(Make("cd"));

    // Two parts that look alike have become one, so there is a single part to hand over. The
    // composite is left empty, without size or offsets.
    const auto psWhole = psWord->DetachSinglePart();
    EXPECT_EQ(TextOf(*psWhole), "abcd");
    EXPECT_EQ(psWhole->GetWidth(), 32U);
    EXPECT_EQ(psWord->GetTextStartOffset(), std::nullopt);
    EXPECT_EQ(psWord->GetSize(), ItemSize());
}

TEST_F(TextItems, ACompositeKeepsAnyNumberOfParts) {
    const auto psWord = ComplexString::Make(Make("x"));
    // A different colour each time keeps the parts from being joined, so there really are 100 of
    // them.
    for (uint32_t nColor = 1; nColor < 100; ++nColor)
        psWord->AppendStringItem(Make("x", Look("NORMAL", nColor)));

    ASSERT_TRUE(sView.BeginCopy(0, 0) && psWord->Copy() && sView.EndCopy());
    EXPECT_EQ(sView.sClipboard, std::string(100, 'x'));
    EXPECT_EQ(psWord->GetTextEndOffset(), 99U);
    EXPECT_TRUE(psWord->ContainsTextOffset(50));
}

TEST_F(TextItems, WhatOnePartCarriesSpreadsToTheWholeComposite) {
    const auto psWord = ComplexString::Make(Make("a", Look("NORMAL", 0xFF)));
    auto psMarked = Make("b", Look("TITLE", 0xFF, {ModifierSet::HILITE}));
    psMarked->SetUserHilite(2);
    psMarked->SetLink(LinkHandle(ArtNew<Reference>("go", 1)));
    psWord->AppendStringItem(std::move(psMarked));
    // Appended after the marked part, to show that the marks reach later parts as well as the one
    // already there.
    psWord->AppendStringItem(Make("c"));

    EXPECT_TRUE(psWord->IsSearchHit());
    EXPECT_NE(psWord->GetLink(), nullptr);
    ASSERT_EQ(psWord->GetParts().size(), 3U);
    for (const auto& psPart : psWord->GetParts()) {
        EXPECT_TRUE(psPart->IsSearchHit());
        EXPECT_EQ(psPart->GetUserHilite(), 2U);
    }
    // The first part came in with colour 0xFF, so its look has been changed too.
    EXPECT_EQ(psWord->GetParts()[0]->GetDisplayInfo().GetColor(), 0U);
}

TEST_F(TextItems, AGroupIsDrawnWholeAndSplitsIntoWordsAndFillers) {
    GroupedTextItem sGroup(&sView);
    EXPECT_EQ(Split(sGroup), Strings());

    constexpr char START = TextStat::WORD_START;
    constexpr char END = TextStat::WORD_END;
    // One flag per character of "two, a ", starting at index 1. The END at index 0 lies outside
    // the range and would upset the split if it were read.
    const Buffer sFlags = Buffer::FromText(std::string{END, START, 0, END, 0, 0, START | END, 0});
    // The appended words are temporaries, gone after each line, so the group has to keep what it
    // needs of them.
    ASSERT_TRUE(sGroup.Append(*Make("one")));
    EXPECT_EQ(sGroup.GetWidth(), 24U);
    ASSERT_TRUE(sGroup.Append(*Make<WhiteSpace>(" ")));
    ASSERT_TRUE(sGroup.Append(
        LongStringItem(AppendChars("two, a "), Look(), &sView, CharRange(sFlags, 1, 7))));
    // Splitting works between FreezeWordBits and FreeWordBits; after the latter the group gives no
    // pieces, though it still has its text.
    sGroup.FreezeWordBits();

    sGroup.Display({});
    EXPECT_EQ(sView.sRecord.GetAllText("|"), "one two, a ");
    EXPECT_EQ(sGroup.GetWidth(), 88U);
    const Strings asExpected{"0:one", "24:[ ]", "32:two", "56:[, ]", "72:a", "80:[ ]"};
    EXPECT_EQ(Split(sGroup), asExpected);
    // Splitting again starts from the beginning and does not use up the word bits.
    EXPECT_EQ(Split(sGroup), asExpected);
    sGroup.FreeWordBits();
    EXPECT_EQ(Split(sGroup), Strings());
}

TEST_F(TextItems, AGroupTakesOnlyWhatContinuesIt) {
    const LinkHandle sLink(ArtNew<Reference>("go", 1));
    const auto MakeNext = [&](const Buffer& sSource, uint32_t nStart, uint32_t nColor) {
        auto psWord = ArtNew<_Word>(CharRange(sSource, nStart, 1), Look("NORMAL", nColor), &sView);
        psWord->SetLink(sLink);
        psWord->SetUserHilite(3);
        return psWord;
    };
    AppendChars("abc");
    GroupedTextItem sGroup(&sView);
    ASSERT_TRUE(sGroup.Append(*MakeNext(sText, 0, 0)));

    EXPECT_FALSE(sGroup.Append(*MakeNext(sText, 2, 0))) << "a gap";
    EXPECT_FALSE(sGroup.Append(*MakeNext(sText, 1, 0xFF))) << "another colour";
    EXPECT_FALSE(sGroup.Append(*MakeNext(Buffer::FromText("abc"), 1, 0))) << "another buffer";
    auto psOther = MakeNext(sText, 1, 0);
    // The target is the same but the Reference is another object: links are compared by identity,
    // not by what they say.
    psOther->SetLink(LinkHandle(ArtNew<Reference>("go", 1)));
    EXPECT_FALSE(sGroup.Append(*psOther)) << "another link";
    psOther = MakeNext(sText, 1, 0);
    psOther->ClearUserHilite();
    EXPECT_FALSE(sGroup.Append(*psOther)) << "another highlight";
    // The refusals left the group as it was, so the character right behind the first still fits.
    EXPECT_TRUE(sGroup.Append(*MakeNext(sText, 1, 0)));

    uint32_t nX = 0;
    const auto psPiece = sGroup.StartSplit(nX);
    EXPECT_EQ(TextOf(*psPiece), "ab");
    EXPECT_EQ(psPiece->GetLink(), sLink.Get());
    EXPECT_EQ(psPiece->GetUserHilite(), 3U);
}

TEST_F(TextItems, AVeryLongGroupStillKnowsItsWords) {
    GroupedTextItem sGroup(&sView);
    const std::string sLongWord(70000, 'x');
    sGroup.Append(*Make(sLongWord));
    sGroup.Append(*Make<WhiteSpace>(" "));
    sGroup.Append(*Make("end"));
    sGroup.FreezeWordBits();
    // The long word is 70000 * 8 = 560000 pixels wide, so neither its length nor the positions
    // behind it fit in 16 bits.
    EXPECT_EQ(Split(sGroup), (Strings{"0:" + sLongWord, "560000:[ ]", "560008:end"}));
}

TEST(WordBitReader, ReadsEightCharactersAsItReadsThemOneByOne) {
    std::mt19937 sRandom(1);
    for (int nRound = 0; nRound < 500; ++nRound) {
        std::string sFlags(32, '\0');
        // Combining two random numbers with & sets each of the five low bits in about a quarter of
        // the flags, which mixes marked and unmarked characters.
        for (char& cFlags : sFlags)
            cFlags = static_cast<char>(sRandom() & sRandom() & 0x1F);

        WordBitReader sOneByOne(sFlags);
        uint32_t nExpected = 0;
        // The first character ends up in the highest bit, and the reader must return 32 at once in
        // that same order.
        for (size_t nAt = 0; nAt < sFlags.size(); ++nAt)
            nExpected = nExpected << 1 | sOneByOne.Read(1);
        ASSERT_EQ(WordBitReader(sFlags).Read(32), nExpected) << nRound;
    }
}
