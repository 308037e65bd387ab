#pragma once

class ArticleCell;
class HTMLArticle;
class Viewport;

/// While it lives, the article is laid out for a printer and counts as printing.
///
/// The reader's highlights are stored before the screen's layout goes. Afterwards the view is
/// invalidated, and the next paint returns to the label nearest to where the reader was.
class PrintLayout {
public:
    /// The article must have its screen viewport and a style sheet. The printer's viewport has
    /// been given that sheet, and outlives this object.
    PrintLayout(HTMLArticle& _sArticle, Viewport& _sPrinter);
    ~PrintLayout();

    PrintLayout(const PrintLayout&) = delete;
    PrintLayout& operator=(const PrintLayout&) = delete;

    /// Lays the whole article out. Set the printer's scale and area first.
    [[nodiscard]] ArticleCell& LayOut();

private:
    HTMLArticle& sArticle;
};
