/*
 * Takes what it needs from the attributes at construction, and tells section anchors either by
 * name or by flag, as the profile setting says.
 */
#include "ArticleBase/Markup/ATag.h"

#include "ArticleBase/Markup/TagAttributes.h"
#include "HostLibs/Settings/ZProf.h"

ATag::ATag(const TagAttributes& _sAttributes)
    : AvTag(KIND), sRef(_sAttributes.GetStringAttribute("TXRREF")),
      nLinkType(_sAttributes.GetIntAttribute("TXRTYPE", DEFAULT_LINK_TYPE)),
      bSect(_sAttributes.GetFlag("TXRSECT")), bBindNL(_sAttributes.GetFlag("TXRBINDNL")) {
    if (sRef.empty()) {
        sHref = _sAttributes.GetStringAttribute("HREF");
        sName = _sAttributes.GetStringAttribute("NAME");
    }
}

bool ATag::IsSectionLink() const {
    // In the old style the flag is ignored, and a tag with a TXRREF, whose name stays empty,
    // begins no section.
    return IsOldStyleDatabase() ? sName.starts_with('s') || sName.starts_with('S') : bSect;
}

bool ATag::IsOldStyleDatabase() {
    static const bool bOldStyle = ZProf().GetBool("Article", "OldStyleDatabase", false);
    return bOldStyle;
}
