#pragma once

#include "ArticleBase/Display/Image.h"

#include <string>

class URL;

/// A picture in a file of its own. A remote address is never fetched.
class HTMLImage final : public Image {
public:
    /// On the screen, a width and a height above 0 fix the size before the picture is read.
    HTMLImage(const URL& _sURL, int32_t _nWidth, int32_t _nHeight, Align _eAlignment,
              const ImageSpacing& _sSpacing, Viewport* _psViewport);

    /// Empty for a remote address.
    [[nodiscard]] const std::string& GetPath() const { return sPath; }

private:
    [[nodiscard]] LoadResult ReadPicture() const override;

    std::string sPath;
};
