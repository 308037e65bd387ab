#include "Windows/Viewports/MSWinViewportBase.h"

#include "ArticleBase/Display/TextItem.h"

#include <algorithm>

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
    sLinePen = {};
}

void MSWinViewportBase::DrawLine(const _POINT& sFrom, const _POINT& sTo) {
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
