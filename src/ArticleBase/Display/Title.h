#pragma once

#include "ArticleBase/Display/TextItem.h"

#include <string>
#include <utility>

/// The content of a TITLE element on its way to the layout. It takes no room and is never drawn.
class Title final : public TextItem {
public:
    Title(const DisplayInfo& _sDisplayInfo, Viewport* _psViewport, std::string _sText)
        : TextItem(_sDisplayInfo, _psViewport), sText(std::move(_sText)) {}

    [[nodiscard]] ItemCategory GetCategory() const override { return ItemCategory::TITLE; }
    [[nodiscard]] const std::string& GetText() const { return sText; }

private:
    std::string sText;
};
