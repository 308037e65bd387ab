/*
 * Takes the path of a local picture out of its URL at construction, and opens the file when Image
 * asks for the picture.
 */
#include "ArticleBase/Display/HTMLImage.h"

#include "ArticleBase/Display/Viewport.h"
#include "ArticleBase/Links/URL.h"
#include "HostLibs/Bitmaps/Zdib.h"
#include "Platform/Text.h"

namespace {

std::string GetLocalPath(const URL& sURL) {
    if (!sURL.IsLocalFile())
        return {};
    constexpr std::string_view FILE_SCHEME = "file://";
    const std::string& sText = sURL.GetURLString();
    return Platform::StartsWithNoCase(sText, FILE_SCHEME) ? sText.substr(FILE_SCHEME.size())
                                                          : sText;
}

} // namespace

HTMLImage::HTMLImage(const URL& _sURL, int32_t _nWidth, int32_t _nHeight, Align _eAlignment,
                     const ImageSpacing& _sSpacing, Viewport* _psViewport)
    : Image(_eAlignment, _sSpacing, _psViewport), sPath(GetLocalPath(_sURL)) {
    // When printing, the given size is ignored and the size is left to Measure().
    if (_nWidth > 0 && _nHeight > 0 && !_psViewport->IsPrinting())
        SetPictureSize({static_cast<uint32_t>(_nWidth), static_cast<uint32_t>(_nHeight)});
}

Image::LoadResult HTMLImage::ReadPicture() const {
    // This result does not allow a retry, so LoadPicture() marks the image as failed and asks no
    // more.
    if (sPath.empty())
        return {};
    return {std::make_unique<Zdib>(sPath)};
}
