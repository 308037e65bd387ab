#include "ArticleBase/Markup/IMGTag.h"

#include "ArticleBase/Markup/TagAttributes.h"

IMGTag::IMGTag(const TagAttributes& _sAttributes)
    : AvTag(KIND), sDatabaseSrc(_sAttributes.GetString("TXRSRC")),
      sAlt(_sAttributes.GetString("ALT")), nWidth(_sAttributes.GetPixels("WIDTH")),
      nHeight(_sAttributes.GetPixels("HEIGHT")), eAlignment(_sAttributes.GetAlign()),
      nBorder(_sAttributes.GetPixels("BORDER")), nHSpace(_sAttributes.GetPixels("HSPACE")),
      nVSpace(_sAttributes.GetPixels("VSPACE")) {
    if (sDatabaseSrc.empty())
        sDatabaseSrc = _sAttributes.GetString("DKOSRC");
    if (!sDatabaseSrc.empty())
        return;
    sSrc = _sAttributes.GetString("SRC");
    if (sSrc.empty())
        sFile = _sAttributes.GetString("TXRFILE");
}
