// How HTMLConverter cuts text into words, blanks and punctuation.

#include "ArticleBase/Convert/HTMLConverter.h"

#include "ArticleBase/Markup/HTMLParser.h"
#include "ArticleBase/Markup/NamedCharTag.h"
#include "ArticleBase/Markup/WordBoundaries.h"

#include <span>

namespace {

/// A blank that was written as an entity must not break the line, so it counts as punctuation.
ItemType ClassifyChar(char c, uint8_t nFlags) {
    if (nFlags & TextStat::WORD_START)
        return ItemType::WORD;
    if (c == ' ' && !(nFlags & TextStat::NAMED_CHAR))
        return ItemType::WHITE_SPACE;
    return IsWordChar(c) ? ItemType::WORD : ItemType::PUNCTUATION;
}

/// The number of characters that the item at the start of the text takes.
size_t CountItemChars(ItemType eType, std::string_view sText, std::span<const uint8_t> anFlags) {
    size_t nLength = 1;
    if (eType == ItemType::WORD) {
        while (nLength < sText.size() && !(anFlags[nLength - 1] & TextStat::WORD_END))
            ++nLength;
    } else if (eType == ItemType::WHITE_SPACE) {
        while (nLength < sText.size() && sText[nLength] == ' ')
            ++nLength;
    } else {
        while (nLength < sText.size() && sText[nLength] != ' ' &&
               !(anFlags[nLength] & TextStat::WORD_START))
            ++nLength;
    }
    return nLength;
}

char BlankForBreak(char c) {
    return c == '\t' || c == '\r' || c == '\n' ? ' ' : c;
}

} // namespace

/// Null when the run ended in a word, which stays open.
ArtPtr<DisplayableItem> HTMLConverter::ConvertText() {
    const std::string_view sText = sRun->GetRemainingText();
    const std::span<const uint8_t> anFlags = sRun->GetFlags().last(sText.size());
    const ItemType eType = ClassifyChar(sText.front(), anFlags.front());
    if (eType != ItemType::WORD && HasOpenWord())
        return FlushComplexString();

    const size_t nLength = CountItemChars(eType, sText, anFlags);
    const std::string_view sShown = sText.substr(0, eType == ItemType::WHITE_SPACE ? 1 : nLength);
    ArtPtr<StringItem> psItem = MakeTextItem(eType, sShown, sLook.GetFontID(), anFlags.front());
    const bool bComplete = eType != ItemType::WORD || (anFlags[nLength - 1] & TextStat::WORD_END);
    AdvanceInRun(nLength);

    if (bComplete && !HasOpenWord())
        return ApplyUserHilite(std::move(psItem));
    AddToOpenWord(std::move(psItem));
    return bComplete ? FlushComplexString() : nullptr;
}

/// A character without a font, or without a place in its type face, shows nothing.
ArtPtr<DisplayableItem> HTMLConverter::ConvertNamedChar(const TextOrTag& sEntity) {
    const auto& sTag = sEntity.psTag->As<NamedCharTag>();
    const Glyph sGlyph = sLook.GetGlyph(sTag.GetDatabaseChar());
    if (sGlyph.nFontID == INVALID_FONT_ID || sGlyph.cByte == 0)
        return nullptr;
    if (!sTag.IsPartOfWord() && HasOpenWord()) {
        psParser->GiveBackItem();
        return FlushComplexString();
    }

    const char c = BlankForBreak(sGlyph.cByte);
    const uint8_t nFlags = sEntity.sText.GetFlags().front() | TextStat::NAMED_CHAR;
    const ItemType eType = sTag.IsPartOfWord() ? ItemType::WORD : ClassifyChar(c, nFlags);
    ArtPtr<StringItem> psItem = MakeTextItem(eType, {&c, 1}, sGlyph.nFontID, nFlags);
    if (eType != ItemType::WORD)
        return ApplyUserHilite(std::move(psItem));
    AddToOpenWord(std::move(psItem));
    return nullptr;
}

/// The flags are those of the first character, which decides for the whole item.
ArtPtr<StringItem> HTMLConverter::MakeTextItem(ItemType eType, std::string_view sChars,
                                               FontID nFontID, uint8_t nFlags) {
    const DisplayInfo sInfo = sLook.GetTextInfo(nFontID, nFlags & TextStat::MARKED_OFFSET);
    ArtPtr<StringItem> psItem;
    if (eType == ItemType::WORD)
        psItem = ArtNew<_Word>(AppendText(sChars), sInfo, psViewport);
    else if (eType == ItemType::WHITE_SPACE)
        psItem = ArtNew<WhiteSpace>(AppendText(sChars), sInfo, psViewport);
    else
        psItem = ArtNew<Punctuation>(AppendText(sChars), sInfo, psViewport,
                                     (nFlags & TextStat::HYPHEN) != 0);
    if (sLink)
        psItem->SetLink(sLink);
    return psItem;
}

void HTMLConverter::AddToOpenWord(ArtPtr<StringItem> psPart) {
    if (psOpenWord)
        psOpenComposite = ComplexString::Make(std::move(psOpenWord));
    if (psOpenComposite)
        psOpenComposite->AppendStringItem(std::move(psPart));
    else
        psOpenWord = std::move(psPart);
}

/// Null when no word is open. Parts that look alike have merged, and a single part is a plain word.
ArtPtr<DisplayableItem> HTMLConverter::FlushComplexString() {
    ArtPtr<ComplexString> psComposite = std::move(psOpenComposite);
    if (!psComposite)
        return psOpenWord ? ApplyUserHilite(std::move(psOpenWord)) : nullptr;
    if (psComposite->GetParts().size() == 1)
        return ApplyUserHilite(psComposite->DetachSinglePart());
    return ApplyUserHilite(std::move(psComposite));
}

ArtPtr<DisplayableItem> HTMLConverter::ApplyUserHilite(ArtPtr<TextItem> psItem) {
    if (!sUserHilites.IsAtEnd()) {
        const uint32_t nStart = psItem->GetTextStartOffset().value_or(0);
        if (const HiliteRange* psRange = sUserHilites.MoveTo(nStart, nStart))
            psItem->SetUserHilite(psRange->T);
    }
    return psItem;
}

void HTMLConverter::AdvanceInRun(size_t nChars) {
    if (!sRun->Advance(static_cast<uint32_t>(nChars)))
        sRun.reset();
}

CharRange HTMLConverter::AppendText(std::string_view sChars) {
    const uint32_t nStart = sBuffer.GetNumberOfCharsLoaded();
    sBuffer.GetData().Append(sChars);
    return {sBuffer, nStart, sBuffer.GetNumberOfCharsLoaded() - nStart};
}
