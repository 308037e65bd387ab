#pragma once

#include "ArticleBase/Document/PrintLayout.h"
#include "ArticleBase/Layout/AvCell.h"
#include "ArticleBase/Style/PageFormat.h"

class MSWinPrintViewport;

/// An article laid out for a printer, and cut into pages as they are drawn.
class PagePrinter {
public:
    /// Whether text can flow through the format: it has areas, and each is at least a pixel high.
    [[nodiscard]] static bool CanPrint(const PageFormat& sFormat, MSWinPrintViewport& sSurface);

    /// The format must be one that can be printed.
    PagePrinter(HTMLArticle& _sArticle, PageFormat _sFormat, MSWinPrintViewport& _sSurface);

    /// Goes back to the first page, for another copy.
    void Rewind() { lTop = 0; }
    void DrawNextPage();
    /// Whether any of the article is still to be drawn.
    [[nodiscard]] bool HasMore() const;

private:
    [[nodiscard]] AvCell& LayOutBody();
    void LayOutFooter(HTMLArticle& sArticle);
    void DrawArea(const PageArea& sArea);
    void DrawFooter();

    PageFormat sFormat;
    MSWinPrintViewport& sSurface;
    PrintLayout sLayout;
    AvCell& sBody;
    AvCell sFooter;
    int32_t lTop = 0; ///< The row of the body at which the next area starts.
};
