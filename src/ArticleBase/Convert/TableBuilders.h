#pragma once

// Tables from markup. Each builder that takes a start tag reads the element's content with a
// converter nested in the parent, and drops whatever does not belong there. Afterwards the parser
// stands behind the content.

#include "ArticleBase/Layout/Tables/Table.h"
#include "ArticleBase/Layout/Tables/TableCell.h"
#include "ArticleBase/Layout/Tables/TableRow.h"

#include <cstdint>

class ConverterBase;
class HTMLConverter;
class TableDataTag;
class TableRowTag;
class TableTag;
class Viewport;

/// The table comes laid out.
[[nodiscard]] ArtPtr<Table> BuildTableFromTag(const TableTag& sStartTag, HTMLConverter& sParent,
                                              uint32_t nAvailableWidth, Viewport* psViewport);

[[nodiscard]] ArtPtr<TableRow> BuildTableRowFromTag(const TableRowTag& sStartTag,
                                                    HTMLConverter& sParent);

[[nodiscard]] ArtPtr<TableCell> BuildTableCellFromTag(const TableDataTag& sStartTag,
                                                      HTMLConverter& sParent, Viewport* psViewport);

/// One row, laid out: the icon of the source's first link, and beside it all of the source's items.
/// The leading moves the icon down to the level of the text.
[[nodiscard]] ArtPtr<Table> BuildLinkTable(ConverterBase& sSource, uint32_t nAvailableWidth,
                                           int32_t nLeading, Viewport* psViewport);
