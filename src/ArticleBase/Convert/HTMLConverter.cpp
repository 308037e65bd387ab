/*
 * Drives the conversion: each pull takes text from the current run or, when there is none, the
 * next item from the parser, until one item or format is ready. Because several converters can
 * share one parser, each pull first puts the parser back where this converter left it and saves
 * the new position after reading on. An open word holds back whatever follows it: a tag is
 * returned to the parser, the word goes out, and the next pull meets the tag again. The bullet
 * methods stand apart from this loop and use only the current look and the text buffer.
 */
#include "ArticleBase/Convert/HTMLConverter.h"

#include "ArticleBase/Markup/ATag.h"
#include "ArticleBase/Markup/HTMLParser.h"
#include "ArticleBase/Style/StyleSheet.h"

// psParser must stay declared before nSavedItemIndex, whose initializer reads the position through
// the member, as the parameter has been moved from by then.
HTMLConverter::HTMLConverter(ConverterArticle& _sArticle, std::shared_ptr<HTMLParser> _psParser,
                             uint32_t _nBufferSize)
    : sArticle(_sArticle), psViewport(_sArticle.GetViewport()), psParser(std::move(_psParser)),
      nSavedItemIndex(psParser->GetNextItemIndex()),
      sBuffer(_nBufferSize != 0 ? _nBufferSize : DEFAULT_BUFFER_SIZE),
      sLook(*_sArticle.GetStyleSheet(), *psViewport),
      bUnderlineHotText(_sArticle.GetStyleSheet()->GetBoolOptionValue("UnderlineHotText", true)) {
    sBlankDisplayInfo = sLook.GetColorlessInfo(sLook.GetFontID());
}

HTMLConverter::HTMLConverter(ConverterArticle& _sArticle, std::string_view _sMarkup,
                             uint32_t _nBufferSize)
    : HTMLConverter(
          _sArticle,
          std::make_shared<HTMLParser>(_sMarkup, *_sArticle.GetStyleSheet()->GetNamedCharTable()),
          _nBufferSize) {}

// The parent must have just read the start tag, since the content is taken from the parser's
// current position. Only a pointer to the tag is kept, so the tag must outlive this converter.
// Depth grows by one per level: a table in the main text is at 1, its rows at 2 and its cells at
// 3.
HTMLConverter::HTMLConverter(HTMLConverter& _sParent, const AvTag& _sStartTag)
    : sArticle(_sParent.sArticle), psViewport(_sParent.psViewport), psParser(_sParent.psParser),
      nSavedItemIndex(psParser->GetNextItemIndex()), psOpenTag(&_sStartTag),
      nNestingDepth(_sParent.nNestingDepth + 1), sBuffer(_sParent.sBuffer),
      sLook(_sParent.sLook.MakeNested()), bUnderlineHotText(_sParent.bUnderlineHotText),
      nTableWidth(_sParent.nTableWidth) {
    sBlankDisplayInfo = _sParent.sBlankDisplayInfo;
}

ConvertedItem HTMLConverter::GetNext() {
    psParser->SetNextItemIndex(nSavedItemIndex);
    while (!bDone) {
        if (sRun) {
            if (ArtPtr<DisplayableItem> psItem = ConvertText())
                return Yield(std::move(psItem));
        } else {
            ConvertedItem sResult = ConvertNextOfParser();
            // Saved only after the conversion, which may have given the item back or let a nested
            // converter read far ahead.
            nSavedItemIndex = psParser->GetNextItemIndex();
            if (sResult)
                return sResult;
        }
    }
    return {};
}

ConvertedItem HTMLConverter::ConvertNextOfParser() {
    const std::optional<TextOrTag> sItem = psParser->GetNextItem();
    if (!sItem) {
        // At the end of the input an open word goes out first, with bDone still false. The next
        // pull finds no item and no word, and that ends the conversion.
        bDone = !HasOpenWord();
        return Yield(FlushComplexString());
    }
    if (sItem->IsRawText()) {
        sRun.emplace(sItem->sText);
        nLongStringBarrier = 0;
        return {};
    }

    const AvTag& sTag = *sItem->psTag;
    // Entities are handled before the open word is flushed, because one may carry that word on, as
    // an accented letter does.
    if (sTag.GetKind() == AvTag::NAMED_CHAR)
        return Yield(ConvertNamedChar(*sItem));
    if (HasOpenWord()) {
        psParser->GiveBackItem();
        return Yield(FlushComplexString());
    }
    // Tested after the flush above, so the last word before the closing tag is not lost.
    if (IsEndOfConversion(sTag)) {
        EndConversionAt(sTag);
        return {};
    }
    return ConvertTag(sTag);
}

bool HTMLConverter::IsEndOfConversion(const AvTag& sTag) const {
    return ATag::IsAnchorNamed(sTag, sStopAnchor) || sTag.IsEndOf(AvTag::HTML) ||
           (psOpenTag && psOpenTag->IsClosedBy(sTag));
}

/// Any tag but the element's own end tag still means something to whoever reads on.
void HTMLConverter::EndConversionAt(const AvTag& sTag) {
    bDone = true;
    if (sTag.IsEndOf(AvTag::HTML))
        nSourceSize = static_cast<uint32_t>(psParser->GetSourceSize());
    // Only the element's own end tag is used up. An end tag of HTML inside a table cell is given
    // back, so the cell, the row, the table and the outer converter each end at it in turn.
    if (!psOpenTag || !sTag.IsEndOf(psOpenTag->GetKind()))
        psParser->GiveBackItem();
}

void HTMLConverter::SetUserHiliteList(const HiliteRangeList& sRanges) {
    sUserHilites = UserHiliteCursor(sRanges);
}

void HTMLConverter::SetParserStrings(const std::string& /*sDbInfo*/, const std::string& sQuery) {
    psParser->SetQuery(sQuery);
}

const InjectedLinkList* HTMLConverter::GetInjectedLinks() {
    return sArticle.GetInjectedLinks();
}

ArtPtr<Bullet> HTMLConverter::MakeTextBullet(std::string_view sText) {
    return ArtNew<Bullet>(AppendText(sText), sLook.GetColorlessInfo(sLook.GetFontID()), psViewport);
}

// The bullet's character goes into the text buffer and so shifts the offsets of all text after it.
// GetBulletLook gives the same look without appending anything.
ArtPtr<Bullet> HTMLConverter::MakeBullet(ArtGlobal::BulletType eType) {
    const Glyph sGlyph = sLook.GetBullet(eType);
    return ArtNew<Bullet>(AppendText({&sGlyph.cByte, 1}), sLook.GetColorlessInfo(sGlyph.nFontID),
                          psViewport);
}

std::optional<ConverterBase::MarkerLook> HTMLConverter::GetTextBulletLook() {
    return MarkerLook{sLook.GetColorlessInfo(sLook.GetFontID())};
}

std::optional<ConverterBase::MarkerLook> HTMLConverter::GetBulletLook(ArtGlobal::BulletType eType) {
    const Glyph sGlyph = sLook.GetBullet(eType);
    return MarkerLook{sLook.GetColorlessInfo(sGlyph.nFontID), sGlyph.cByte};
}
