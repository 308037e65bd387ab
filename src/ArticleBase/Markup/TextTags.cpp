#include "ArticleBase/Markup/TextTags.h"

#include "ArticleBase/Markup/TagAttributes.h"
#include "Platform/Text.h"

PTag::PTag(const TagAttributes& _sAttributes) : AvTag(KIND), eAlignment(_sAttributes.GetAlign()) {}

HTag::HTag(const TagAttributes& _sAttributes)
    : AvTag(KIND), nLevel(_sAttributes.GetWord().back() - '0'),
      bBreak(_sAttributes.GetFlag("TXRBREAK", true)) {}

FontTag::FontTag(const TagAttributes& _sAttributes)
    : AvTag(KIND), sColor(_sAttributes.GetString("COLOR")) {
    const std::string sSize = _sAttributes.GetString("SIZE");
    nSize = Platform::ParseInt(sSize);
    bRelative = sSize.starts_with('+') || sSize.starts_with('-');
}

BaseFontTag::BaseFontTag(const TagAttributes& _sAttributes)
    : AvTag(KIND), nSize(_sAttributes.GetInt("SIZE")) {}

TXROutdentTag::TXROutdentTag(const TagAttributes& _sAttributes)
    : AvTag(KIND), nIndent(_sAttributes.GetPixels("INDENT")) {}

BodyTag::BodyTag(const TagAttributes& _sAttributes)
    : AvTag(KIND), sBackground(_sAttributes.GetString("BACKGROUND")),
      sBackgroundColor(_sAttributes.GetColor("BGCOLOR")), sTextColor(_sAttributes.GetColor("TEXT")),
      sLinkColor(_sAttributes.GetColor("LINK")), sVisitedLinkColor(_sAttributes.GetColor("VLINK")),
      sActiveLinkColor(_sAttributes.GetColor("ALINK")) {}
