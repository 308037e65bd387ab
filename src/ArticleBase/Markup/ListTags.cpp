/*
 * Builds the list and outline tags from their attributes, settling defaults here so that readers
 * of the tags need not repeat them.
 */
#include "ArticleBase/Markup/ListTags.h"

#include "ArticleBase/Markup/TagAttributes.h"

namespace {

// Letter case matters here, unlike in the bullet words: "A" and "a" are different styles. Any
// other text, the empty one included, numbers in decimal.
OLTag::NumberingStyle NumberingStyleFor(std::string_view sType) {
    using enum OLTag::NumberingStyle;
    if (sType == "A")
        return UPPER_ALPHA;
    if (sType == "a")
        return LOWER_ALPHA;
    if (sType == "I")
        return UPPER_ROMAN;
    if (sType == "i")
        return LOWER_ROMAN;
    return DECIMAL;
}

} // namespace

ULTag::ULTag(const TagAttributes& _sAttributes)
    : AvTag(KIND), eBulletType(_sAttributes.GetBulletTypeAttribute("TYPE")) {
    // Only the list itself falls back to discs. LITag keeps LIST_DEFAULT, since for an item it
    // means the bullet of the list.
    if (eBulletType == ArtGlobal::LIST_DEFAULT)
        eBulletType = ArtGlobal::LIST_DISC;
}

OLTag::OLTag(const TagAttributes& _sAttributes)
    : AvTag(KIND), eNumberingStyle(NumberingStyleFor(_sAttributes.GetStringAttribute("TYPE"))),
      nStart(_sAttributes.GetIntAttribute("START", 1)) {}

LITag::LITag(const TagAttributes& _sAttributes)
    : AvTag(KIND), eBulletType(_sAttributes.GetBulletTypeAttribute("TXRTYPE")) {}

TOCItemTag::TOCItemTag(const TagAttributes& _sAttributes)
    : AvTag(KIND), sName(_sAttributes.GetStringAttribute("NAME")),
      sAnchor(_sAttributes.GetStringAttribute("ANCHOR")),
      nLevel(_sAttributes.GetIntAttribute("LEVEL")) {}
