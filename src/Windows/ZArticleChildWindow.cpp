#include "Windows/ZArticleChildWindow.h"

#include "Windows/ZArticleHolderWindow.h"

#include <memory>

ZArticleChildWindow* ZArticleChildWindow::Make(CWnd& sParent) {
    if (!sParent.GetSafeHwnd())
        return nullptr;
    auto psHolder = std::make_unique<ZArticleHolderWindow>();
    return psHolder->Create(sParent) ? psHolder.release() : nullptr;
}

ZArticleChildWindow::ZArticleChildWindow() = default;
ZArticleChildWindow::~ZArticleChildWindow() = default;
