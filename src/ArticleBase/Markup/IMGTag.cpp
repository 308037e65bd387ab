/*
 * Fills a picture tag from its attributes and settles which one of the possible sources it keeps.
 */
#include "ArticleBase/Markup/IMGTag.h"

#include "ArticleBase/Markup/TagAttributes.h"

IMGTag::IMGTag(const TagAttributes& _sAttributes)
    : AvTag(KIND), sDatabaseSrc(_sAttributes.GetStringAttribute("TXRSRC")),
      sAlt(_sAttributes.GetStringAttribute("ALT")), nWidth(_sAttributes.GetPixels("WIDTH")),
      nHeight(_sAttributes.GetPixels("HEIGHT")), eAlignment(_sAttributes.GetAlignAttribute()),
      nBorder(_sAttributes.GetPixels("BORDER")), nHSpace(_sAttributes.GetPixels("HSPACE")),
      nVSpace(_sAttributes.GetPixels("VSPACE")) {
    // DKOSRC is a second name for the database source and counts only when TXRSRC is empty.
    if (sDatabaseSrc.empty())
        sDatabaseSrc = _sAttributes.GetStringAttribute("DKOSRC");
    // Returning here leaves sSrc and sFile empty, which keeps the rule that at most one source is
    // set.
    if (!sDatabaseSrc.empty())
        return;
    sSrc = _sAttributes.GetStringAttribute("SRC");
    if (sSrc.empty())
        sFile = _sAttributes.GetStringAttribute("TXRFILE");
}
