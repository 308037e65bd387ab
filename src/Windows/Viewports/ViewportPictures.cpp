// How the screen measures and draws pictures and icons.

#include "Windows/Viewports/MSWinViewport.h"

#include "ArticleBase/Display/IconImage.h"
#include "HostLibs/WindowUtils/ZIcon.h"

namespace {

/// The raster operation "destination and not source", which has no name in GDI.
constexpr DWORD CUT_OUT_SOURCE = 0x00220326;

/// None for a picture that is missing, not ok or empty.
std::optional<ItemSize> GetPictureSize(const Zdib* psPicture) {
    if (!psPicture || psPicture->width() <= 0 || psPicture->height() <= 0)
        return std::nullopt;
    return ItemSize{Saturate<uint32_t>(psPicture->width()),
                    Saturate<uint32_t>(psPicture->height())};
}

ItemSize GetRoomFor(const Image& sImage, const Zdib* psPicture) {
    const std::optional<ItemSize> sSize = GetPictureSize(psPicture);
    // A picture without a size takes no room at all, not even for its border.
    return sSize ? sImage.GetOuterSize(*sSize) : ItemSize{};
}

RECTANGLE Inflate(const RECTANGLE& sRect, int32_t nBy) {
    // Saturating arithmetic keeps a rectangle near the coordinate limits from wrapping round and
    // turning inside out.
    return {SaturatingSubtract(sRect.left, nBy), SaturatingSubtract(sRect.top, nBy),
            SaturatingAdd(sRect.right, nBy), SaturatingAdd(sRect.bottom, nBy)};
}

ZIcon::SizeKind GetSizeKind(const IconImage& sIcon) {
    return sIcon.IsLarge() ? ZIcon::SizeKind::LARGE : ZIcon::SizeKind::SMALL;
}

void DrawPicture(HDC hDC, POINT sAt, const Zdib& sPicture) {
    SetDIBitsToDevice(hDC, sAt.x, sAt.y, sPicture.width(), sPicture.height(), 0, 0, 0,
                      sPicture.height(), sPicture.getBits(), sPicture.getInfo(), sPicture.usage());
}

/// Makes a monochrome bitmap come out black and white when it is copied to the context.
void UseMaskColors(HDC hDC) {
    // When GDI copies from monochrome to colour, bits of 1 take the background colour and bits of
    // 0 the text colour. The masking below relies on these being all ones and all zeros.
    SetBkColor(hDC, RGB(255, 255, 255));
    SetTextColor(hDC, RGB(0, 0, 0));
}

/// Draws the pixels of the picture for which the mask is white.
void DrawMaskedPicture(HDC hTarget, POINT sAt, const Zdib& sPicture, const CBitmap& sMask) {
    const int nWidth = sPicture.width();
    const int nHeight = sPicture.height();

    const DeviceContextHolder sMaskDC(std::make_unique<CDC>(CreateCompatibleDC(hTarget)));
    SelectObject(sMaskDC, sMask);

    // Made compatible with the target, because a new memory context holds a monochrome bitmap and
    // would lose the colours. Declared before its context, so that the context is destroyed first
    // and the bitmap is no longer selected when it is deleted.
    const CBitmap sWorkBitmap(CreateCompatibleBitmap(hTarget, nWidth, nHeight));
    const DeviceContextHolder sWorkDC(std::make_unique<CDC>(CreateCompatibleDC(hTarget)));
    SelectObject(sWorkDC, sWorkBitmap);
    sWorkDC.SelectHostPalette(true);
    DrawPicture(sWorkDC, {0, 0}, sPicture);
    UseMaskColors(sWorkDC);
    // Blackens the picture wherever the mask is black, so that the final OR adds nothing there.
    BitBlt(sWorkDC, 0, 0, nWidth, nHeight, sMaskDC, 0, 0, SRCAND);

    UseMaskColors(hTarget);
    // Clears the target where the mask is white; the OR then fills the gap. With picture 0x123456
    // over target 0xABCDEF, a white mask pixel gives 0 | 0x123456, and a black one gives 0xABCDEF
    // | 0.
    BitBlt(hTarget, sAt.x, sAt.y, nWidth, nHeight, sMaskDC, 0, 0, CUT_OUT_SOURCE);
    BitBlt(hTarget, sAt.x, sAt.y, nWidth, nHeight, sWorkDC, 0, 0, SRCPAINT);
}

} // namespace

ItemSize MSWinViewport::GetImageSize(const Image& sImage) {
    return GetRoomFor(sImage, sImage.LoadPicture());
}

ItemSize MSWinViewport::GetIconSize(const IconImage& sIcon) {
    const ZIcon* psIcon = sIcon.GetIcon();
    // An icon item without an icon passes null on and so gets an empty size.
    return GetRoomFor(sIcon, psIcon ? &psIcon->GetIcon(GetSizeKind(sIcon)) : nullptr);
}

void MSWinViewport::DrawImage(const Image& sImage, const _POINT& sAt) {
    const Zdib* psPicture = sImage.LoadPicture();
    const std::optional<ItemSize> sSize = GetPictureSize(psPicture);
    // Without a picture the border is not drawn either, in keeping with the empty size from
    // GetImageSize.
    if (!sSize)
        return;

    const DrawingDC sDC(*this);
    const _POINT sCorner = sImage.GetPictureOrigin(sAt);
    sDC->SelectHostPalette();
    DrawPicture(sDC, ToDevice(sCorner), *psPicture);

    if (const int32_t nBorder = sImage.GetBorder(); nBorder > 0) {
        const Reference* psLink = sImage.GetLink();
        // The frame's rectangle reaches past the picture by the border's width on each side: a
        // left edge of 10 with a border of 2 becomes 8. The frame of a linked picture takes the
        // link's colour.
        DrawFrame(Inflate(RECTANGLE(sCorner, *sSize), nBorder),
                  psLink ? GetColors().GetHotTextColor(*psLink) : GetColors().sLine, nBorder);
    }
}

void MSWinViewport::DrawIcon(const IconImage& sIcon, const _POINT& sAt) {
    const ZIcon* psIcon = sIcon.GetIcon();
    if (!psIcon)
        return;
    const ZIcon::SizeKind eKind = GetSizeKind(sIcon);
    if (const CBitmap* psMask = psIcon->GetMask(eKind)) {
        // The temporary DrawingDC lives until the whole call has returned, so the context stays
        // valid throughout. An icon without a mask is not drawn.
        DrawMaskedPicture(DrawingDC(*this), ToDevice(sIcon.GetPictureOrigin(sAt)),
                          psIcon->GetIcon(eKind), *psMask);
    }
}
