/*
 * Builds an icon's monochrome mask when it is first asked for and keeps it in the Form of that
 * size. psMask is mutable so that the const GetMask can fill it in; after a failure it stays null,
 * and the next call tries again.
 */
#include "HostLibs/WindowUtils/ZIcon.h"

#include "WindowClasses/CGdiObject.h"

#include <vector>

namespace {

constexpr COLORREF TRANSPARENT_COLOR = RGB(255, 0, 255);

std::shared_ptr<CBitmap> MakeMask(const Zdib& sImage) {
    // A monochrome device bitmap runs from the top down, with rows padded to 16 bits.
    const size_t nRowSize = (static_cast<size_t>(sImage.width()) + 15) / 16 * 2;
    // A width of 17 gives rows of (17 + 15) / 16 * 2 = 4 bytes. Bits start at 0, which stands for
    // transparent.
    std::vector<unsigned char> anBits(nRowSize * sImage.height());
    for (int32_t nY = 0; nY < sImage.height(); ++nY) {
        for (int32_t nX = 0; nX < sImage.width(); ++nX) {
            // The highest bit is the leftmost pixel: nX = 10 sets 0x80 >> 2 = 0x20 in byte 1 of
            // its row.
            if (sImage.pixel(nX, nY) != TRANSPARENT_COLOR)
                anBits[nY * nRowSize + nX / 8] |= static_cast<unsigned char>(0x80U >> nX % 8);
        }
    }
    HBITMAP hMask = ::CreateBitmap(sImage.width(), sImage.height(), 1, 1, anBits.data());
    return hMask ? std::make_shared<CBitmap>(hMask) : nullptr;
}

} // namespace

CBitmap* ZIcon::GetMask(SizeKind eKind) const {
    const Form& sForm = GetForm(eKind);
    if (!sForm.psMask && sForm.sImage.isOk())
        sForm.psMask = MakeMask(sForm.sImage);
    return sForm.psMask.get();
}
