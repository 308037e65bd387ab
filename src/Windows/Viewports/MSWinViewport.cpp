#include "Windows/Viewports/MSWinViewport.h"

#include "ArticleBase/Display/GroupedTextItem.h"
#include "ArticleBase/Display/Image.h"
#include "ArticleBase/Document/HTMLArticle.h"
#include "ArticleBase/Style/StyleSheet.h"
#include "HostLibs/Bitmaps/Zdib.h"
#include "Platform/Assert.h"
#include "Windows/ArticleWindow.h"
#include "Windows/ZArticleHolderWindow.h"

namespace {

/// How the window's contents move when the reader goes that way.
POINT GetScrollOffset(ArtGlobal::Direction eDirection, int nPixels) {
    switch (eDirection) {
    case ArtGlobal::Direction::UP:
        return {0, nPixels};
    case ArtGlobal::Direction::DOWN:
        return {0, -nPixels};
    case ArtGlobal::Direction::LEFT:
        return {nPixels, 0};
    case ArtGlobal::Direction::RIGHT:
        return {-nPixels, 0};
    }
    return {};
}

} // namespace

MSWinViewport::MSWinViewport(const HTMLArticle& _sArticle, ArticleWindow& _sWindow)
    : sArticle(_sArticle), sWindow(_sWindow),
      sMeasuringDC(std::make_unique<CDC>(CreateICA("DISPLAY", nullptr, nullptr, nullptr))) {
    ReadDeviceResolution();
}

// Every use of the context and every drawing pass has ended by now, also those that failed.
MSWinViewport::~MSWinViewport() {
    ART_ASSERT(nDCUseCount == 0);
    ART_ASSERT(nDrawNesting == 0);
}

void MSWinViewport::AttachDC(DeviceContextHolder& sHolder) {
    ART_ASSERT(!psAttachedDC);
    psAttachedDC = &sHolder;
}

void MSWinViewport::DetachDC() {
    psAttachedDC = nullptr;
}

// Counted only once there is a context: a use that fails to begin has no end.
DeviceContextHolder& MSWinViewport::AcquireDC() {
    DeviceContextHolder& sDC = psAttachedDC ? *psAttachedDC
                               : sClientDC
                                   ? *sClientDC
                                   : sClientDC.emplace(std::make_unique<CClientDC>(sWindow));
    ++nDCUseCount;
    return sDC;
}

void MSWinViewport::ReleaseDC() {
    if (--nDCUseCount == 0)
        sClientDC.reset();
}

// A pass that fails to begin has no end, so it is counted once it has begun.
void MSWinViewport::BeginDraw() {
    const DeviceContextHolder& sDC = AcquireDC();
    try {
        if (nDrawNesting == 0)
            sDC.SelectHostPalette();
    } catch (...) {
        ReleaseDC();
        throw;
    }
    ++nDrawNesting;
}

void MSWinViewport::EndDraw() {
    if (nDrawNesting == 0)
        return;
    --nDrawNesting;
    ReleaseDC();
}

void MSWinViewport::SetStyleSheet(StyleSheet* psSheet) {
    MSWinViewportBase::SetStyleSheet(psSheet);
    sWallpaper = {};
    if (!psSheet)
        return;
    sWindow.SetBackgroundColor(GetColors().sBackground.nValue);
    if (const char* pszFile = psSheet->GetOptionValue("Wallpaper"); pszFile && *pszFile)
        sWallpaper.Replace(Zdib(std::string(pszFile)));
}

ItemSize MSWinViewport::GetDeviceSize() const {
    const CRect sClient = sWindow.GetClientRect();
    return {Saturate<uint32_t>(sClient.Width()), Saturate<uint32_t>(sClient.Height())};
}

FontID MSWinViewport::GetFont(AvStyle& sStyle, ModifierSet sModifiers, uint16_t nCode) {
    FontID nFontID = sStyle.FindScreenFont(sModifiers, nCode, GetScale());
    if (nFontID == INVALID_FONT_ID) {
        nFontID = CreateStyleFont(sStyle, sModifiers, nCode);
        sStyle.AddScreenFont(sModifiers, nCode, GetScale(), nFontID);
    }
    return nFontID;
}

const char* MSWinViewport::GetFaceNameForChar(const AvStyle& sStyle, uint16_t nCode) const {
    return sStyle.GetTypeFace().FaceNameForChar(nCode);
}

AvStyle::Metrics* MSWinViewport::GetStyleMetrics(AvStyle& sStyle) {
    return sStyle.GetScreenMetrics(GetScale());
}

void MSWinViewport::EraseBackground(const RECTANGLE* psRect) {
    const RECT sErased = psRect ? ToDevice(*psRect) : RECT(sWindow.GetClientRect());
    const DrawingDC sDC(*this);
    if (sWallpaper)
        sWallpaper.Tile(*sDC, sErased, sArticle.GetScrollPos());
    else
        FillRect(sDC, &sErased, CBrush(CreateSolidBrush(GetColors().sBackground.nValue)));
}

void MSWinViewport::EraseUnderItem(const DisplayableItem& sItem, const _POINT& sAt) {
    // Over a plain background, text fills its own cells.
    if (!sWallpaper)
        return;
    Viewport::EraseUnderItem(sItem, sAt);
}

void MSWinViewport::AcceptBackgroundImage(ArtPtr<Image> psImage) {
    if (const Zdib* psPicture = psImage ? psImage->LoadPicture() : nullptr)
        sWallpaper.Replace(*psPicture);
}

void MSWinViewport::DrawString(const StringItem& sItem, const _POINT& sAt, bool bOpaque) {
    DrawItemText(sItem, sItem.GetChars(), sAt, bOpaque);
}

void MSWinViewport::DrawLongString(const GroupedTextItem& sItem, const _POINT& sAt) {
    DrawItemText(sItem, sItem.GetChars(), sAt, false);
}

void MSWinViewport::DrawItemText(const TextItem& sItem, std::string_view sChars, _POINT sAt,
                                 bool bOpaque) {
    const bool bShowsWallpaper =
        sWallpaper && !bOpaque && !sItem.HasUserHilite() && !sItem.IsSelected();
    const auto [sText, sBackground] = GetColors().GetTextColors(sItem);

    const DrawingDC sDC(*this);
    SetBkMode(sDC, bShowsWallpaper ? TRANSPARENT : OPAQUE);
    SetTextColor(sDC, sText.nValue);
    SetBkColor(sDC, sBackground.nValue);
    OutputText(sItem, sChars, sAt);
}

void MSWinViewport::Invalidate(bool bUpdateNow) {
    sWindow.InvalidateRect(nullptr, true);
    if (bUpdateNow)
        sWindow.UpdateWindow();
}

void MSWinViewport::InvalidateRect(const RECTANGLE& sRect) {
    const RECT sInvalid = ToDevice(sRect);
    sWindow.InvalidateRect(&sInvalid, false);
}

void MSWinViewport::Scroll(ArtGlobal::Direction eDirection, uint16_t nPixels) {
    if (sArticle.IsInPaint() || !sWindow.GetSafeHwnd())
        return;
    const POINT sOffset = GetScrollOffset(eDirection, nPixels);
    ScrollWindowEx(sWindow, sOffset.x, sOffset.y, nullptr, nullptr, nullptr, nullptr,
                   SW_INVALIDATE | SW_ERASE);
    sWindow.UpdateWindow();
}

void MSWinViewport::SetTitle(const std::string& sTitle) {
    sWindow.GetHolder().NotifyParentText(sTitle);
}

void MSWinViewport::SetCursor(Cursor eCursor, bool bBusy) {
    sWindow.SetAppCursor(eCursor == Cursor::LINK, bBusy);
}

void MSWinViewport::PassPointToHost(const _POINT& sPoint) {
    sWindow.PassScreenPointToHolder({sPoint.X, sPoint.Y});
}

void MSWinViewport::PassGroupLinkToHost(ZGroupLink& sLink, const _POINT& sPoint) {
    sWindow.ShowGroupLinkMenu(sLink, {sPoint.X, sPoint.Y});
}
