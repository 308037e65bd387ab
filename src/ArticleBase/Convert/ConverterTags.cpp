// What each tag does in HTMLConverter.

#include "ArticleBase/Convert/HTMLConverter.h"

#include "ArticleBase/Display/HTMLImage.h"
#include "ArticleBase/Display/HorizontalRule.h"
#include "ArticleBase/Display/TXRImage.h"
#include "ArticleBase/Display/Viewport.h"
#include "ArticleBase/Links/URL.h"
#include "ArticleBase/Markup/ATag.h"
#include "ArticleBase/Markup/IMGTag.h"
#include "ArticleBase/Markup/ListTags.h"
#include "ArticleBase/Markup/TextTags.h"
#include "ArticleBase/Style/StyleSheet.h"

namespace {

// Sizes run from 1 to 7; SetBaseFont ignores a size outside that range.
constexpr int32_t LARGEST_BASE_FONT_SIZE = 7;
constexpr uint32_t OUTDENT_END_AMOUNT = 50;

// B and STRONG share one modifier. An empty result tells ConvertTag that the tag is no modifier
// and must go through the switches for start and end tags.
std::optional<ModifierSet::Modifier> ModifierOf(AvTag::Kind eKind) {
    switch (eKind) {
    case AvTag::B:
    case AvTag::STRONG:
        return ModifierSet::BOLD;
    case AvTag::I:
        return ModifierSet::ITALIC;
    case AvTag::U:
        return ModifierSet::UNDERLINE;
    case AvTag::SUP:
        return ModifierSet::SUPERSCRIPT;
    case AvTag::SUB:
        return ModifierSet::SUBSCRIPT;
    default:
        return std::nullopt;
    }
}

/// Unlike the size of FONT, that of BASEFONT is the group's index itself.
void SetBaseFont(StyleSheet& sStyleSheet, const BaseFontTag& sTag) {
    // The test comes before the cast, so a negative size never turns into a huge unsigned index.
    // With 0 or 8 the style sheet keeps the group it had.
    if (sTag.GetSize() >= 1 && sTag.GetSize() <= LARGEST_BASE_FONT_SIZE)
        sStyleSheet.SetBaseGroupIndex(static_cast<uint32_t>(sTag.GetSize()));
}

} // namespace

// An empty result means that the tag only changed state or has no effect here; GetNext then goes
// on to the next item. By the time a tag gets here, ConvertNextOfParser has flushed the open word,
// so a change of look falls between two items.
ConvertedItem HTMLConverter::ConvertTag(const AvTag& sTag) {
    // What looks like a tag in a script is part of its code.
    if (IsInside(AvTag::SCRIPT))
        return {};
    // Start and end tags share this path: B switches the modifier on and its end tag switches it
    // off.
    if (const auto eModifier = ModifierOf(sTag.GetKind())) {
        sLook.SetModifier(*eModifier, sTag.IsStartTag());
        return {};
    }
    return sTag.IsStartTag() ? ConvertStartTag(sTag) : ConvertEndTag(sTag);
}

ConvertedItem HTMLConverter::ConvertStartTag(const AvTag& sTag) {
    switch (sTag.GetKind()) {
    case AvTag::P:
        return Yield(ArtNew<ParagraphBreakFormat>(sTag.As<PTag>().GetAlignment()));
    case AvTag::BR:
        return Yield(ArtNew<SimpleFormatItem>(FormatKind::LINE_BREAK));
    case AvTag::CENTER:
        return Yield(ArtNew<AlignFormat>(Align::CENTER));
    case AvTag::BLOCKQUOTE:
        return Yield(ArtNew<SimpleFormatItem>(FormatKind::BLOCKQUOTE_START));
    case AvTag::TXROUTDENT:
        return Yield(ArtNew<IndentBodyFormat>(true, sTag.As<TXROutdentTag>().GetIndent()));
    case AvTag::UL:
        return Yield(ArtNew<UnorderedListFormat>(false, sTag.As<ULTag>().GetBulletType()));
    case AvTag::OL:
        return Yield(ArtNew<OrderedListFormat>(false, sTag.As<OLTag>().GetStart()));
    case AvTag::LI:
        return Yield(ArtNew<ListItemFormat>(sTag.As<LITag>().GetBulletType()));
    // The look changes before the format is handed out, so the text pulled next is already made in
    // the heading's style.
    case AvTag::HEADING: {
        const auto& sHeading = sTag.As<HTag>();
        sLook.SetHeadingStyle(sHeading.GetLevel());
        return Yield(ArtNew<HeadingStartFormat>(sHeading.GetLevel(), sHeading.HasBreak()));
    }
    case AvTag::A:
        return Yield(ConvertAnchor(sTag.As<ATag>()));
    case AvTag::HR:
        return Yield(ArtNew<HorizontalRule>(psViewport));
    case AvTag::IMG:
        return Yield(ConvertImage(sTag.As<IMGTag>()));
    // Only the start tags of these kinds matter here. Their end tags fall to the default of
    // ConvertEndTag and do nothing.
    case AvTag::TITLE:
    case AvTag::SCRIPT:
    case AvTag::TXRREF:
    case AvTag::TABLE:
    case AvTag::TR:
    case AvTag::TD:
        return Yield(ConvertElement(sTag));
    case AvTag::FONT:
        sLook.BeginFont(sTag.As<FontTag>());
        return {};
    // This changes the article's style sheet, which nested converters share, and not the look of
    // this converter alone. A BASEFONT inside a table cell therefore still counts after the cell
    // has ended.
    case AvTag::BASEFONT:
        SetBaseFont(*sArticle.GetStyleSheet(), sTag.As<BaseFontTag>());
        return {};
    // In a caption both ends of this tag are ignored. The end tag would otherwise set the NORMAL
    // style and so replace the one the caption is shown in.
    case AvTag::TXRSCAP:
        if (!sArticle.IsCaption())
            sLook.SetStyle("SMALL_CAPS");
        return {};
    case AvTag::BODY:
        ConvertBody(sTag.As<BodyTag>());
        return {};
    // Nothing is yielded yet. The outline gathers its entries from the TXRLI tags that follow and
    // goes out as one format at the end tag.
    case AvTag::TXROUTLINE:
        psOutline = ArtNew<TOCFormat>();
        return {};
    case AvTag::TXRLI:
        // An entry outside an open outline is dropped.
        if (const auto& sEntry = sTag.As<TOCItemTag>(); psOutline)
            psOutline->AddEntry(sEntry.GetName(), sEntry.GetLevel(), sEntry.GetAnchor());
        return {};
    default:
        return {};
    }
}

ConvertedItem HTMLConverter::ConvertEndTag(const AvTag& sTag) {
    switch (sTag.GetKind()) {
    case AvTag::BR:
        return Yield(ArtNew<SimpleFormatItem>(FormatKind::LINE_BREAK));
    // The converter keeps no earlier alignment to return to, so the end of CENTER asks for left
    // alignment outright.
    case AvTag::CENTER:
        return Yield(ArtNew<AlignFormat>(Align::LEFT));
    case AvTag::BLOCKQUOTE:
        return Yield(ArtNew<SimpleFormatItem>(FormatKind::BLOCKQUOTE_END));
    // The end tag carries no indent of its own and that of the start tag is not kept, so a fixed
    // amount goes with the closing format.
    case AvTag::TXROUTDENT:
        return Yield(ArtNew<IndentBodyFormat>(false, OUTDENT_END_AMOUNT));
    case AvTag::UL:
        return Yield(ArtNew<UnorderedListFormat>(true, ArtGlobal::LIST_DISC));
    case AvTag::OL:
        return Yield(ArtNew<OrderedListFormat>(true, 0));
    case AvTag::HEADING:
        sLook.SetStyle(AvStyle::NORMAL);
        return Yield(ArtNew<SimpleFormatItem>(FormatKind::HEADING_END));
    // The move leaves psOutline null, so an end tag without an open outline yields nothing, and
    // later entries are ignored until a new outline starts.
    case AvTag::TXROUTLINE:
        return Yield(std::move(psOutline));
    case AvTag::A:
        EndLink();
        return {};
    case AvTag::FONT:
        sLook.EndFont();
        return {};
    case AvTag::TXRSCAP:
        if (!sArticle.IsCaption())
            sLook.SetStyle(AvStyle::NORMAL);
        return {};
    default:
        return {};
    }
}

void HTMLConverter::ConvertBody(const BodyTag& sTag) {
    if (!sTag.GetBackground().empty()) {
        psViewport->AcceptBackgroundImage(ArtNew<HTMLImage>(
            URL(sTag.GetBackground()), 0, 0, Align::LEFT, ImageSpacing{}, psViewport));
    }
    // Colours that the tag leaves out have bSet false, and the viewport then keeps its current
    // value for them.
    const auto Pass = [this](void (Viewport::*SetColor)(const ZColor&), ZColor sColor) {
        if (sColor.bSet)
            (psViewport->*SetColor)(sColor);
    };
    Pass(&Viewport::SetBackgroundColor, sTag.GetBackgroundColor());
    Pass(&Viewport::SetNormalTextColor, sTag.GetTextColor());
    Pass(&Viewport::SetLinkColor, sTag.GetLinkColor());
    Pass(&Viewport::SetActiveLinkColor, sTag.GetActiveLinkColor());
    Pass(&Viewport::SetVisitedLinkColor, sTag.GetVisitedLinkColor());
    // This comes last because the look was built on this same viewport, which must have taken the
    // new colours first.
    sLook.ResetColor();
}

// A database source wins over SRC, and SRC over FILE. The tag's width and height reach only an
// HTMLImage; a TXRImage gets just the alignment and spacing.
ArtPtr<DisplayableItem> HTMLConverter::ConvertImage(const IMGTag& sTag) const {
    const ImageSpacing sSpacing{sTag.GetHSpace(), sTag.GetVSpace(), sTag.GetBorder()};
    ArtPtr<DisplayableItem> psImage;
    if (!sTag.GetDatabaseSrc().empty()) {
        psImage =
            ArtNew<TXRImage>(sTag.GetDatabaseSrc(), sTag.GetAlignment(), sSpacing, psViewport);
    } else {
        const URL sPath(sTag.GetSrc().empty() ? sTag.GetFile() : sTag.GetSrc(), true);
        psImage = ArtNew<HTMLImage>(sPath, sTag.GetWidth(), sTag.GetHeight(), sTag.GetAlignment(),
                                    sSpacing, psViewport);
    }
    psImage->SetLink(sLink);
    return psImage;
}
