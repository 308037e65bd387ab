#include "Windows/Viewports/MSWinViewportBase.h"

#include "ArticleBase/Display/TextItem.h"

#include <algorithm>
#include <utility>

namespace {

/// GDI's coordinates have 28 bits, and their differences must fit as well.
constexpr int32_t MAX_COORDINATE = (1 << 26) - 1;

/// Fills the outermost nThickness pixels of a rectangle.
void FillBorder(HDC hDC, const RECT& sOuter, int32_t nThickness, HBRUSH hBrush) {
    const auto [lLeft, lTop, lRight, lBottom] = sOuter;
    if (lLeft >= lRight || lTop >= lBottom)
        return;
    const LONG lAcross = std::min<LONG>(nThickness, lRight - lLeft);
    const LONG lDown = std::min<LONG>(nThickness, lBottom - lTop);
    const RECT asSides[] = {{lLeft, lTop, lRight, lTop + lDown},
                            {lLeft, lBottom - lDown, lRight, lBottom},
                            {lLeft, lTop, lLeft + lAcross, lBottom},
                            {lRight - lAcross, lTop, lRight, lBottom}};
    for (const RECT& sSide : asSides)
        FillRect(hDC, &sSide, hBrush);
}

/// The first and the last position that a line covers along one axis: it leaves out its end.
std::pair<int32_t, int32_t> GetCoveredSpan(int32_t nFrom, int32_t nTo) {
    if (nTo > nFrom)
        return {nFrom, nTo - 1};
    if (nTo < nFrom)
        return {nTo + 1, nFrom};
    return {nFrom, nFrom};
}

} // namespace

void MSWinViewportBase::SetStyleSheet(StyleSheet* psSheet) {
    Viewport::SetStyleSheet(psSheet);
    if (!psSheet)
        return;
    psFonts = &MSWinFontArray::Of(*psSheet);
    sColors = ViewportColors(*psSheet);
    sLinePen = {};
}

void MSWinViewportBase::ReadDeviceResolution() {
    const HDC hDevice = GetMeasuringDC();
    SetResolution(Saturate<uint16_t>(GetDeviceCaps(hDevice, LOGPIXELSX)),
                  Saturate<uint16_t>(GetDeviceCaps(hDevice, LOGPIXELSY)));
}

POINT MSWinViewportBase::ToDevice(_POINT sPoint) const {
    const _POINT sMoved = sPoint + GetOrigin();
    return {std::clamp(sMoved.X, -MAX_COORDINATE, MAX_COORDINATE),
            std::clamp(sMoved.Y, -MAX_COORDINATE, MAX_COORDINATE)};
}

RECT MSWinViewportBase::ToDevice(const RECTANGLE& sRect) const {
    const POINT sTopLeft = ToDevice(sRect.GetTopLeft());
    const POINT sBottomRight = ToDevice(_POINT{sRect.right, sRect.bottom});
    return {sTopLeft.x, sTopLeft.y, sBottomRight.x + 1, sBottomRight.y + 1};
}

void MSWinViewportBase::OutputText(const TextItem& sItem, std::string_view sChars, _POINT sAt) {
    const DrawingDC sDC(*this);
    const POINT sPlace = ToDevice(sAt);
    sDC->SelectFont(ToFontHandle(sItem.GetDisplayInfo().GetFontID()));
    TextOutA(sDC, sPlace.x, sPlace.y, sChars.data(), Saturate<int>(sChars.size()));
}

void MSWinViewportBase::SetLineShade(Shade eShade) {
    sColors.sLine = sColors.GetBackgroundShade(eShade);
    sLineBrush = {};
    sLinePen = {};
}

// A printer strokes the line of a pen round its middle, half a dot past both ends and across two
// rows, where the screen draws whole pixels. Filled, the pixels that the screen draws for a line
// across or down are the same dots on paper.
void MSWinViewportBase::DrawLine(const _POINT& sFrom, const _POINT& sTo) {
    if (sFrom == sTo)
        return;
    if (sFrom.X == sTo.X || sFrom.Y == sTo.Y) {
        if (!sLineBrush)
            sLineBrush.Attach(CreateSolidBrush(sColors.sLine.nValue));
        const auto [nLeft, nRight] = GetCoveredSpan(sFrom.X, sTo.X);
        const auto [nTop, nBottom] = GetCoveredSpan(sFrom.Y, sTo.Y);
        const RECT sPixels = ToDevice(RECTANGLE(nLeft, nTop, nRight, nBottom));
        FillRect(DrawingDC(*this), &sPixels, sLineBrush);
        return;
    }

    if (!sLinePen)
        sLinePen.Attach(CreatePen(PS_SOLID, 1, sColors.sLine.nValue));
    const DrawingDC sDC(*this);
    const POINT sStart = ToDevice(sFrom);
    const POINT sEnd = ToDevice(sTo);
    // The pen does not stay selected, because the next change of shade deletes it.
    const HGDIOBJ hOldPen = SelectObject(sDC, sLinePen);
    MoveToEx(sDC, sStart.x, sStart.y, nullptr);
    LineTo(sDC, sEnd.x, sEnd.y);
    SelectObject(sDC, hOldPen);
}

void MSWinViewportBase::DrawHorizontalRule(const DisplayableItem& sRule, const _POINT& sAt) {
    const int32_t nY = SaturatingAdd(sAt.Y, sRule.GetHeight() / 2);
    DrawLine({sAt.X, nY}, {SaturatingAdd(sAt.X, sRule.GetWidth()), nY});
}

void MSWinViewportBase::DrawFrame(const RECTANGLE& sRect, ZColor sColor, int32_t nWidth) {
    const int32_t nThickness = std::abs(std::clamp(nWidth, -MAX_COORDINATE, MAX_COORDINATE));
    RECT sOuter = ToDevice(sRect);
    // A frame that grows outwards still begins on the rectangle's own edge.
    if (nWidth < 0)
        InflateRect(&sOuter, nThickness - 1, nThickness - 1);

    const DrawingDC sDC(*this);
    FillBorder(sDC, sOuter, nThickness, CBrush(CreateSolidBrush(sColor.nValue)));
}
