/*
 * Reads a picture on demand and keeps it along with the image's size. On the screen, Display()
 * queues an image that has no picture yet and draws a frame; DoIdleWork() loads the picture and
 * requests a repaint, after which Display() can draw it. bLoadFailed ends the attempts to read,
 * and bIdleLoadTried ends the queueing.
 */
#include "ArticleBase/Display/Image.h"

#include "ArticleBase/Display/Viewport.h"
#include "HostLibs/Bitmaps/Zdib.h"

#include <algorithm>

namespace {

uint32_t AddToBothSides(uint32_t nLength, int64_t nEachSide) {
    return Saturate<uint32_t>(SaturatingAdd(nLength, 2 * nEachSide));
}

} // namespace

Image::Image(Align _eAlignment, const ImageSpacing& _sSpacing, Viewport* _psViewport)
    : GraphicItem(_psViewport), sSpacing{std::max(_sSpacing.nHSpace, 0),
                                         std::max(_sSpacing.nVSpace, 0),
                                         std::max(_sSpacing.nBorder, 0)},
      eAlignment(_eAlignment) {}

Image::~Image() = default;

void Image::Display(const _POINT& sAt) {
    Viewport& sViewport = *GetViewport();
    // A printed page gets no later repaint, so the picture can't wait for an idle step.
    if (sViewport.IsPrinting())
        LoadPicture();
    if (psPicture) {
        sViewport.DrawImage(*this, sAt);
        return;
    }
    // Without a size there is no frame to draw, and the image is not queued either.
    if (!sSize)
        return;

    // Asked at every paint, because the queue may have been cleared before the image had its turn.
    if (!bIdleLoadTried && !bLoadFailed)
        sViewport.QueueItem(this, true);
    if (sSize->cx > 0 && sSize->cy > 0)
        sViewport.DrawFrame(RECTANGLE(sAt, *sSize), ZColor(0, 0, 0), 1);
}

ItemSize Image::GetSize() const {
    if (!sSize)
        sSize = Measure();
    return *sSize;
}

bool Image::DoIdleWork(bool& bMore) {
    bMore = false;
    bIdleLoadTried = true;
    // A picture that is already there was drawn by Display(), so no repaint is requested.
    if (psPicture || !LoadPicture())
        return false;
    RequestRepaint();
    return true;
}

Zdib* Image::LoadPicture() const {
    if (!psPicture && !bLoadFailed) {
        LoadResult sResult = ReadPicture();
        if (sResult.psPicture && sResult.psPicture->isOk())
            psPicture = std::move(sResult.psPicture);
        else
            bLoadFailed = !sResult.bMayRetry;
    }
    return psPicture.get();
}

void Image::ReleasePicture() {
    psPicture.reset();
    // Lets Display() queue the image again. The size stays, so the layout holds, and so does
    // bLoadFailed.
    bIdleLoadTried = false;
}

void Image::SetHSpace(int32_t nHSpace) {
    nHSpace = std::max(nHSpace, 0);
    // An image without a picture takes no room, whatever its spacing.
    if (sSize && *sSize != ItemSize{})
        sSize->cx = AddToBothSides(sSize->cx, int64_t{nHSpace} - sSpacing.nHSpace);
    sSpacing.nHSpace = nHSpace;
}

ItemSize Image::GetOuterSize(ItemSize sPictureSize) const {
    return {AddToBothSides(sPictureSize.cx, int64_t{sSpacing.nHSpace} + sSpacing.nBorder),
            AddToBothSides(sPictureSize.cy, int64_t{sSpacing.nVSpace} + sSpacing.nBorder)};
}

_POINT Image::GetPictureOrigin(const _POINT& sAt) const {
    return sAt + _POINT{sSpacing.nHSpace, sSpacing.nVSpace} +
           _POINT{sSpacing.nBorder, sSpacing.nBorder};
}

ItemSize Image::Measure() const {
    return GetViewport()->GetImageSize(*this);
}
