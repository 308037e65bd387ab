#include "ArticleBase/Document/PrintLayout.h"

#include "ArticleBase/Document/ArticleCell.h"
#include "ArticleBase/Document/HTMLArticle.h"

PrintLayout::PrintLayout(HTMLArticle& _sArticle, Viewport& _sPrinter) : sArticle(_sArticle) {
    sArticle.KeepPlace();
    // With the printer in place the scroll bars stay as they are when the screen's layout goes.
    sArticle.psPrintViewport = &_sPrinter;
    sArticle.DiscardLayout();
}

// The printer's layout was made from the stored highlights, and the reader made none on paper, so
// it goes without storing them: a destructor must not need memory, to store or for anything else.
PrintLayout::~PrintLayout() {
    sArticle.psPrintViewport = nullptr;
    sArticle.DropLayout();
    sArticle.InvalidateView();
}

ArticleCell& PrintLayout::LayOut() {
    sArticle.DiscardLayout();
    sArticle.CreateRootCell();
    ArticleCell& sRoot = *sArticle.psCell;
    sRoot.SetPrintLayout(true);
    sRoot.LoadAllCells();
    return sRoot;
}
