/*
 * Fills the text tags from the attributes of their markup. Everything is converted and copied in
 * the constructors, so a tag does not need the TagAttributes afterwards.
 */
#include "ArticleBase/Markup/TextTags.h"

#include "ArticleBase/Markup/TagAttributes.h"
#include "Platform/Text.h"

PTag::PTag(const TagAttributes& _sAttributes)
    : AvTag(KIND), eAlignment(_sAttributes.GetAlignAttribute()) {}

// The word must be a heading word: "H3" gives '3' - '0' = 3.
HTag::HTag(const TagAttributes& _sAttributes)
    : AvTag(KIND), nLevel(_sAttributes.GetWord().back() - '0'),
      bBreak(_sAttributes.GetFlag("TXRBREAK", true)) {}

FontTag::FontTag(const TagAttributes& _sAttributes)
    : AvTag(KIND), sColor(_sAttributes.GetStringAttribute("COLOR")) {
    const std::string sSize = _sAttributes.GetStringAttribute("SIZE");
    nSize = Platform::ParseInt(sSize);
    // The sign is taken from the text, since the number alone cannot tell "+2" from "2". An absent
    // SIZE is an empty text and so not relative.
    bRelative = sSize.starts_with('+') || sSize.starts_with('-');
}

BaseFontTag::BaseFontTag(const TagAttributes& _sAttributes)
    : AvTag(KIND), nSize(_sAttributes.GetIntAttribute("SIZE")) {}

TXROutdentTag::TXROutdentTag(const TagAttributes& _sAttributes)
    : AvTag(KIND), nIndent(_sAttributes.GetPixels("INDENT")) {}

BodyTag::BodyTag(const TagAttributes& _sAttributes)
    : AvTag(KIND), sBackground(_sAttributes.GetStringAttribute("BACKGROUND")),
      sBackgroundColor(_sAttributes.GetColorAttribute("BGCOLOR")),
      sTextColor(_sAttributes.GetColorAttribute("TEXT")),
      sLinkColor(_sAttributes.GetColorAttribute("LINK")),
      sVisitedLinkColor(_sAttributes.GetColorAttribute("VLINK")),
      sActiveLinkColor(_sAttributes.GetColorAttribute("ALINK")) {}
