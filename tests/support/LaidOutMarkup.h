#pragma once

#include "ArticleBase/Convert/ConverterArticle.h"
#include "ArticleBase/Layout/AvCell.h"
#include "ArticleBase/Layout/HiliteRange.h"
#include "support/TestStyleSheet.h"
#include "support/TestViewport.h"

#include <string>
#include <string_view>
#include <vector>

using Lines = std::vector<std::string>;

/// The width of so many characters of normal text.
constexpr int32_t Columns(int32_t nCount) {
    return nCount * TestViewport::CHARACTER_WIDTH;
}

/// Markup laid out as the first section of an article, on the test surface.
class LaidOutMarkup : private ConverterArticle {
public:
    static constexpr uint32_t DEFAULT_WIDTH = 640;

    /// For a test that adjusts the members below, and then calls LayOut or Begin.
    LaidOutMarkup() = default;
    explicit LaidOutMarkup(std::string_view _sMarkup, uint32_t _nWidth = DEFAULT_WIDTH);

    void LayOut(std::string_view sMarkup, uint32_t nWidth = DEFAULT_WIDTH);
    /// Starts the layout, but builds nothing.
    void Begin(std::string_view sMarkup, uint32_t nWidth = DEFAULT_WIDTH);

    /// The text of each of the cell's own lines.
    [[nodiscard]] Lines GetLines() const;

    /// The display list: "x,y text" for a line or a list marker, and "x,y [WxH]" for all else.
    [[nodiscard]] Lines GetEntries() const;

    /// What a paint of the whole cell draws, tables included.
    ViewportRecord Paint();
    /// The texts that a paint draws, each as "x,y text".
    Lines PaintTexts();

    /// Presses the button at one point and moves to the others. Answers the last move's result.
    bool Drag(_POINT sFrom, std::initializer_list<_POINT> asTo);

    TestStyleSheet sSheet;
    TestViewport sViewport{sSheet};
    AvCell sCell{&sViewport};

    HiliteRangeList sUserHilites;
    /// Its words are marked as search hits.
    std::string sQuery;
    InjectedLinkList* psInjectedLinks = nullptr;
    const LinkGroupInfo* psLinkGroups = nullptr;

private:
    [[nodiscard]] StyleSheet* GetStyleSheet() const override { return sViewport.GetStyleSheet(); }
    [[nodiscard]] Viewport* GetViewport() const override { return sCell.GetViewport(); }
    [[nodiscard]] bool IsCaption() const override { return false; }
    [[nodiscard]] InjectedLinkList* GetInjectedLinks() override { return psInjectedLinks; }
};
