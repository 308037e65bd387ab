#include "Windows/Printing/PagePrinter.h"

#include "ArticleBase/Convert/HTMLConverter.h"
#include "ArticleBase/Document/ArticleCell.h"
#include "ArticleBase/Document/HTMLArticle.h"
#include "HostLibs/Frame/ZAppFrameAPI.h"
#include "Platform/Text.h"
#include "Windows/Printing/MSWinPrintViewport.h"

#include <algorithm>
#include <utility>

namespace {

constexpr float FOOTER_SCALE = 1;
constexpr float DEFAULT_FOOTER_HEIGHT = 1;
constexpr uint32_t FOOTER_BUFFER_SIZE = 2048;

PageArea GetFooterArea(const PageFormat& sFormat) {
    if (sFormat.sCopyrightArea.fTop > 0)
        return sFormat.sCopyrightArea;
    return {sFormat.asAreas.front().fLeft, sFormat.fHeight - DEFAULT_FOOTER_HEIGHT, sFormat.fWidth,
            DEFAULT_FOOTER_HEIGHT};
}

/// Unlike an area of text, a footer without a width is empty and not the whole page.
ItemSize GetSizeInPixels(const PageArea& sArea, const Viewport& sSurface) {
    return {Saturate<uint32_t>(double{sArea.fWidth} * sSurface.GetHorizontalResolution()),
            Saturate<uint32_t>(double{sArea.fHeight} * sSurface.GetVerticalResolution())};
}

} // namespace

bool PagePrinter::CanPrint(const PageFormat& sFormat, MSWinPrintViewport& sSurface) {
    const auto HasRoom = [&sSurface](const PageArea& sArea) {
        // The extent follows from the area set, so the test leaves the surface on the last area
        // tried. LayOutBody sets its own again.
        sSurface.SetArea(sArea);
        return sSurface.GetExtent().cy > 0;
    };
    return !sFormat.asAreas.empty() && std::ranges::all_of(sFormat.asAreas, HasRoom);
}

// LayOutBody already uses sFormat, sSurface and sLayout, so these members must be initialised
// before sBody.
PagePrinter::PagePrinter(HTMLArticle& _sArticle, PageFormat _sFormat, MSWinPrintViewport& _sSurface)
    : sFormat(std::move(_sFormat)), sSurface(_sSurface), sLayout(_sArticle, _sSurface),
      sBody(LayOutBody()), sFooter(&_sSurface) {
    LayOutFooter(_sArticle);
}

AvCell& PagePrinter::LayOutBody() {
    sSurface.SetScale(sFormat.fFontSizeMultiplier);
    sSurface.SetArea(sFormat.asAreas.front());
    return sLayout.LayOut();
}

void PagePrinter::LayOutFooter(HTMLArticle& sArticle) {
    sSurface.SetScale(FOOTER_SCALE);
    HTMLConverter sConverter(sArticle, Platform::ViewOf(getAppFrameAPI()->getPrintCopyright()),
                             FOOTER_BUFFER_SIZE);
    // DrawFooter derives its clip from the same area and scale, so the lines are broken to the
    // width that will be shown.
    sFooter.BeginLayout(sConverter, GetSizeInPixels(GetFooterArea(sFormat), sSurface).cx);
    sFooter.BuildAll();
}

bool PagePrinter::HasMore() const {
    return std::cmp_less(lTop, sBody.GetContentHeight());
}

void PagePrinter::DrawNextPage() {
    // The footer of the page before has left its own scale on the surface.
    sSurface.SetScale(sFormat.fFontSizeMultiplier);
    for (const PageArea& sArea : sFormat.asAreas) {
        DrawArea(sArea);
        if (!HasMore())
            break;
    }
    DrawFooter();
}

void PagePrinter::DrawArea(const PageArea& sArea) {
    sSurface.SetArea(sArea);
    const RECTANGLE sWhole({}, sSurface.GetExtent());
    // A break above lTop would give the clip a negative height, so lTop is the least that is
    // taken.
    const int32_t lBreak = std::max(sBody.FindPageBreak(lTop, sSurface.GetExtent().cy), lTop);

    // What begins on the break's own row belongs to the next area. Drawn here too, it would be
    // clipped away, yet stand twice in the text of a printer that writes a file.
    sSurface.SetClipRectangle({0, 0, sWhole.right, lBreak - lTop});
    // The body keeps its own coordinates and is shifted up by lTop: with lTop at 500, row 520
    // lands 20 pixels below the area's top.
    sBody.DisplayClipped({0, -lTop}, {0, lTop, sWhole.right, lBreak - 1});
    sSurface.RemoveClipRectangle();
    lTop = SaturatingAdd(lBreak, 1);

    // A border width of 0.125 at a resolution of 600 gives 75 pixels. One that comes to 0 pixels
    // draws no frame.
    const auto nBorder =
        Saturate<int32_t>(double{sFormat.fBorderWidth} * sSurface.GetHorizontalResolution());
    if (nBorder > 0)
        sSurface.DrawFrame(sWhole, ZColor(0, 0, 0), -nBorder);
}

void PagePrinter::DrawFooter() {
    const PageArea sArea = GetFooterArea(sFormat);
    sSurface.SetScale(FOOTER_SCALE);
    sSurface.SetArea(sArea);
    sFooter.DisplayClipped({}, RECTANGLE({}, GetSizeInPixels(sArea, sSurface)));
}
