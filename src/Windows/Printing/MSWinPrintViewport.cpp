/*
 * Measures and draws text on a printer's device context, and opens and closes the print document
 * there. Pages may follow only after StartDocument has succeeded; the destructor ends a document
 * that is still open, unless AbortDocument has discarded it. GetFont supplies the printer's fonts
 * and notes in asFontOrigins what each was made for. GetScreenWidth relies on that note to build
 * the matching screen font, so that the width of a text on the screen can be told while printing.
 */
#include "Windows/Printing/MSWinPrintViewport.h"

#include "ArticleBase/Display/GroupedTextItem.h"
#include "ArticleBase/Style/StyleSheet.h"

#include <algorithm>

#include <utility>

MSWinPrintViewport::MSWinPrintViewport(DeviceContextHolder& _sPrinter) : sPrinter(_sPrinter) {
    ReadDeviceResolution();
    // A printer of 600 pixels to the inch and a screen of 96 give a ratio of 6.25, so ScaleX turns
    // 100 screen pixels into 625. Without a screen context both ratios stay 1.
    if (const CWindowDC sScreen; sScreen.GetSafeHdc()) {
        fXRatio = GetHorizontalResolution() / double(GetDeviceCaps(sScreen, LOGPIXELSX));
        fYRatio = GetVerticalResolution() / double(GetDeviceCaps(sScreen, LOGPIXELSY));
    }
}

MSWinPrintViewport::~MSWinPrintViewport() {
    if (!bDocumentOpen)
        return;
    EndDoc(sPrinter);
    GetStyleSheet()->ReleasePrintFontInfo();
}

bool MSWinPrintViewport::StartDocument(const std::string& sTitle) {
    DOCINFOA sDocument{};
    sDocument.cbSize = sizeof sDocument;
    sDocument.lpszDocName = sTitle.c_str();
    // StartDocA returns a job number above zero, or zero or less on failure. After a failure the
    // flag stays down, and the destructor has no document to end.
    bDocumentOpen = StartDocA(sPrinter, &sDocument) > 0;
    return bDocumentOpen;
}

void MSWinPrintViewport::AbortDocument() {
    // Lowering the flag in the same step makes a second call harmless and keeps the destructor
    // from ending a document already discarded.
    if (std::exchange(bDocumentOpen, false))
        AbortDoc(sPrinter);
}

void MSWinPrintViewport::SetClipRectangle(const RECTANGLE& sRect) {
    const auto [lLeft, lTop, lRight, lBottom] = ToDevice(sRect);
    // Windows copies the region on selection, so the temporary CRgn may go at the end of the
    // statement.
    SelectClipRgn(sPrinter, CRgn(CreateRectRgn(lLeft, lTop, lRight, lBottom)));
}

void MSWinPrintViewport::RemoveClipRectangle() {
    // A null region lifts the clipping altogether.
    SelectClipRgn(sPrinter, nullptr);
}

ItemSize MSWinPrintViewport::GetDeviceSize() const {
    return {Saturate<uint32_t>(GetDeviceCaps(sPrinter, HORZRES)),
            Saturate<uint32_t>(GetDeviceCaps(sPrinter, VERTRES))};
}

int32_t MSWinPrintViewport::ScaleX(int32_t nPixels) const {
    return Saturate<int32_t>(nPixels * fXRatio);
}

int32_t MSWinPrintViewport::ScaleY(int32_t nPixels) const {
    return Saturate<int32_t>(nPixels * fYRatio);
}

void MSWinPrintViewport::ChoosePrinterIn(AvStyle& sStyle) const {
    sStyle.SetPrintResolution({GetHorizontalResolution(), GetVerticalResolution()});
}

// The style keeps its fonts from one job to the next, so their origins are noted at every request.
FontID MSWinPrintViewport::GetFont(AvStyle& sStyle, ModifierSet sModifiers, uint16_t nCode) {
    // The resolution must be set before the lookup, which would otherwise be answered for
    // whichever printer the style served last.
    ChoosePrinterIn(sStyle);
    FontID nFontID = sStyle.FindPrintFont(sModifiers, nCode, GetScale());
    if (nFontID == INVALID_FONT_ID) {
        nFontID = CreateStyleFont(sStyle, sModifiers, nCode);
        sStyle.AddPrintFont(sModifiers, nCode, GetScale(), nFontID);
    }
    // An id that is already noted keeps its first origin, as try_emplace changes nothing then.
    asFontOrigins.try_emplace(nFontID, FontOrigin{&sStyle, sModifiers, nCode});
    return nFontID;
}

// As the screen measures it: the overhang of a bold or slanted raster font is not part of it.
uint32_t MSWinPrintViewport::GetScreenWidth(const StringItem& sItem) {
    const HFONT hFont = GetScreenFont(sItem.GetDisplayInfo().GetFontID());
    // With no screen font to measure in, the printed width is scaled back: 625 printer pixels at a
    // ratio of 6.25 come to 100. The added half rounds to the nearest pixel.
    if (!hFont)
        return Saturate<uint32_t>(sItem.GetWidth() / fXRatio + 0.5);

    const std::string_view sChars = sItem.GetChars();
    sScreenDC->SelectFont(hFont);
    SIZE sSize{};
    GetTextExtentPoint32A(*sScreenDC, sChars.data(), Saturate<int>(sChars.size()), &sSize);
    LONG lWidth = sSize.cx;
    const ModifierSet sModifiers = sItem.GetDisplayInfo().GetModifiers();
    // The overhang taken off is held to the width itself: a width of 3 with an overhang of 5 gives
    // 0, not -2.
    if (sModifiers.Contains(ModifierSet::BOLD) || sModifiers.Contains(ModifierSet::ITALIC))
        lWidth -= std::min(sScreenDC->GetFontMetrics(hFont).tmOverhang, lWidth);
    return Saturate<uint32_t>(lWidth);
}

// Where the screen has none of the style's faces, it draws in the system font.
HFONT MSWinPrintViewport::GetScreenFont(FontID nFontID) {
    const auto OrSystemFont = [](HFONT hFont) {
        return hFont ? hFont : static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
    };
    if (const auto psFont = asScreenFonts.find(nFontID); psFont != asScreenFonts.end())
        return OrSystemFont(psFont->second);
    // A font that GetFont has not handed out has no origin. Null then sends GetScreenWidth to its
    // estimate.
    const auto psOrigin = asFontOrigins.find(nFontID);
    if (psOrigin == asFontOrigins.end())
        return nullptr;
    // An information context is enough for measuring, as nothing is drawn on it.
    if (!sScreenDC)
        sScreenDC.emplace(std::make_unique<CDC>(CreateICA("DISPLAY", nullptr, nullptr, nullptr)));
    if (!*sScreenDC)
        return nullptr;

    const auto [psStyle, sModifiers, nCode] = psOrigin->second;
    const auto nResolution = Saturate<uint16_t>(GetDeviceCaps(*sScreenDC, LOGPIXELSY));
    CFont sFont =
        CreateFirstInstalledFont(*sScreenDC, psStyle->GetTypeFace().FaceNameForChar(nCode),
                                 GetFontHeight(*psStyle, sModifiers, nResolution), sModifiers);
    const HFONT hFont = OrSystemFont(sFont);
    // A null font is stored as well, so that the search for an installed face is not repeated for
    // this id.
    asScreenFonts.emplace(nFontID, std::move(sFont));
    return hFont;
}

const char* MSWinPrintViewport::GetFaceNameForChar(const AvStyle& sStyle, uint16_t nCode) const {
    return sStyle.GetTypeFace().PrintFaceNameForChar(nCode);
}

AvStyle::Metrics* MSWinPrintViewport::GetStyleMetrics(AvStyle& sStyle) {
    ChoosePrinterIn(sStyle);
    return sStyle.GetPrintMetrics(GetScale());
}

std::optional<VerticalMetrics> MSWinPrintViewport::GetFontAscentDescent(const TextItem& sItem) {
    const DisplayInfo& sInfo = sItem.GetDisplayInfo();
    const TEXTMETRICA sMetrics = sPrinter.GetFontMetrics(ToFontHandle(sInfo.GetFontID()));

    // The rise moves height from one side of the baseline to the other. With a height of 40, an
    // ascent of 32 and a descent of 8, a subscript gets -20, and so 12 and 28. A superscript gets
    // 52 and -12, which has to be saturated for the unsigned result.
    LONG lRise = 0;
    if (sInfo.GetModifiers().Contains(ModifierSet::SUPERSCRIPT))
        lRise = sMetrics.tmHeight / 2;
    else if (sInfo.GetModifiers().Contains(ModifierSet::SUBSCRIPT))
        lRise = -sMetrics.tmHeight / 2;
    return VerticalMetrics{Saturate<uint16_t>(sMetrics.tmAscent + lRise),
                           Saturate<uint16_t>(sMetrics.tmDescent - lRise)};
}

ItemSize MSWinPrintViewport::MeasureString(const StringItem& sItem) {
    return MeasureText(sItem, sItem.GetChars());
}

void MSWinPrintViewport::DrawString(const StringItem& sItem, const _POINT& sAt, bool bOpaque) {
    // The mode stays on the context after a draw, so each draw sets its own.
    SetBkMode(sPrinter, bOpaque ? OPAQUE : TRANSPARENT);
    OutputText(sItem, sItem.GetChars(), sAt);
}

void MSWinPrintViewport::DrawLongString(const GroupedTextItem& sItem, const _POINT& sAt) {
    SetBkMode(sPrinter, TRANSPARENT);
    OutputText(sItem, sItem.GetChars(), sAt);
}
