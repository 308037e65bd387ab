/*
 * Reads the table, row and cell tags from their attributes, leaving limits and fallbacks to
 * TagAttributes.
 */
#include "ArticleBase/Markup/TableTags.h"

#include "Platform/Text.h"

TableTag::TableTag(const TagAttributes& _sAttributes)
    : AvTag(KIND), eAlignment(_sAttributes.GetAlignAttribute()),
      sWidth(_sAttributes.GetWidthAttribute()), nCellSpacing(_sAttributes.GetPixels("CELLSPACING")),
      nCellPadding(_sAttributes.GetPixels("CELLPADDING")),
      nBorder(_sAttributes.GetPixels("BORDER")) {}

TableRowTag::TableRowTag(const TagAttributes& _sAttributes)
    : AvTag(KIND), eAlignment(_sAttributes.GetAlignAttribute()),
      eVAlignment(_sAttributes.GetVAlignAttribute()) {}

// TD and TH share this class and its KIND, so the tag's own word, compared without regard to case,
// is what tells a header cell. GetSpan keeps both spans at 1 or more.
TableDataTag::TableDataTag(const TagAttributes& _sAttributes)
    : AvTag(KIND), bHeader(Platform::EqualsNoCase(_sAttributes.GetWord(), "TH")),
      bNoWrap(_sAttributes.GetFlag("NOWRAP")), nRowSpan(_sAttributes.GetSpan("ROWSPAN")),
      nColSpan(_sAttributes.GetSpan("COLSPAN")), eAlignment(_sAttributes.GetAlignAttribute()),
      eVAlignment(_sAttributes.GetVAlignAttribute()), sWidth(_sAttributes.GetWidthAttribute()) {}
