#pragma once

#include "ArticleBase/Display/Image.h"

#include <string>
#include <utility>

/// A picture from the media database or, failing that, from the host's named bitmaps.
class TXRImage final : public Image {
public:
    /// _sSource is a command line for the media database, or the name of a bitmap.
    TXRImage(std::string _sSource, Align _eAlignment, const ImageSpacing& _sSpacing,
             Viewport* _psViewport)
        : Image(_eAlignment, _sSpacing, _psViewport), sSource(std::move(_sSource)) {}

    [[nodiscard]] const std::string& GetSource() const { return sSource; }

private:
    [[nodiscard]] LoadResult ReadPicture() const override;

    std::string sSource;
};
