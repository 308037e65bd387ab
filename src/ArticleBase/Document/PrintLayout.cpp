#include "ArticleBase/Document/PrintLayout.h"

#include "ArticleBase/Document/ArticleCell.h"
#include "ArticleBase/Document/HTMLArticle.h"

PrintLayout::PrintLayout(HTMLArticle& _sArticle, Viewport& _sPrinter) : sArticle(_sArticle) {
    sArticle.KeepPlace();
    // With the printer in place the scroll bars stay as they are when the screen's layout goes.
    sArticle.psPrintViewport = &_sPrinter;
    sArticle.DiscardLayout();
}

PrintLayout::~PrintLayout() {
    sArticle.psPrintViewport = nullptr;
    sArticle.DiscardLayout();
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
