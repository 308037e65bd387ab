#include "ArticleBase/Markup/TableTags.h"

#include "Platform/Text.h"

TableTag::TableTag(const TagAttributes& _sAttributes)
    : AvTag(KIND), eAlignment(_sAttributes.GetAlign()), sWidth(_sAttributes.GetWidth()),
      nCellSpacing(_sAttributes.GetPixels("CELLSPACING")),
      nCellPadding(_sAttributes.GetPixels("CELLPADDING")),
      nBorder(_sAttributes.GetPixels("BORDER")) {}

TableRowTag::TableRowTag(const TagAttributes& _sAttributes)
    : AvTag(KIND), eAlignment(_sAttributes.GetAlign()), eVAlignment(_sAttributes.GetVAlign()) {}

TableDataTag::TableDataTag(const TagAttributes& _sAttributes)
    : AvTag(KIND), bHeader(Platform::EqualsNoCase(_sAttributes.GetWord(), "TH")),
      bNoWrap(_sAttributes.GetFlag("NOWRAP")), nRowSpan(_sAttributes.GetSpan("ROWSPAN")),
      nColSpan(_sAttributes.GetSpan("COLSPAN")), eAlignment(_sAttributes.GetAlign()),
      eVAlignment(_sAttributes.GetVAlign()), sWidth(_sAttributes.GetWidth()) {}
