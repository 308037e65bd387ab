#include "Windows/Printing/MSWinPrintViewport.h"

#include "ArticleBase/Display/GroupedTextItem.h"
#include "ArticleBase/Style/StyleSheet.h"

#include <utility>

MSWinPrintViewport::MSWinPrintViewport(DeviceContextHolder& _sPrinter) : sPrinter(_sPrinter) {
    ReadDeviceResolution();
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
    bDocumentOpen = StartDocA(sPrinter, &sDocument) > 0;
    return bDocumentOpen;
}

void MSWinPrintViewport::AbortDocument() {
    if (std::exchange(bDocumentOpen, false))
        AbortDoc(sPrinter);
}

void MSWinPrintViewport::SetClipRectangle(const RECTANGLE& sRect) {
    const auto [lLeft, lTop, lRight, lBottom] = ToDevice(sRect);
    SelectClipRgn(sPrinter, CRgn(CreateRectRgn(lLeft, lTop, lRight, lBottom)));
}

void MSWinPrintViewport::RemoveClipRectangle() {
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

FontID MSWinPrintViewport::GetFont(AvStyle& sStyle, ModifierSet sModifiers, uint16_t nCode) {
    ChoosePrinterIn(sStyle);
    FontID nFontID = sStyle.FindPrintFont(sModifiers, nCode, GetScale());
    if (nFontID == INVALID_FONT_ID) {
        nFontID = CreateStyleFont(sStyle, sModifiers, nCode);
        sStyle.AddPrintFont(sModifiers, nCode, GetScale(), nFontID);
    }
    return nFontID;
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
    SetBkMode(sPrinter, bOpaque ? OPAQUE : TRANSPARENT);
    OutputText(sItem, sItem.GetChars(), sAt);
}

void MSWinPrintViewport::DrawLongString(const GroupedTextItem& sItem, const _POINT& sAt) {
    SetBkMode(sPrinter, TRANSPARENT);
    OutputText(sItem, sItem.GetChars(), sAt);
}
