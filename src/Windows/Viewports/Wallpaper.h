#pragma once

#include "ArticleBase/Foundation/Geometry.h"
#include "WindowClasses/CGdiObject.h"

#include <memory>

class DeviceContextHolder;
class Zdib;

/// A picture that is tiled behind the text, or none.
class Wallpaper {
public:
    explicit operator bool() const { return psBitmap != nullptr; }

    /// A picture that is not ok, or is empty, replaces nothing.
    void Replace(const Zdib& sPicture);

    /// Covers the area. The tiles start at the top of the document, so they scroll with the text.
    void Tile(const DeviceContextHolder& sTarget, const RECT& sArea, _POINT sScrollPos) const;

private:
    std::unique_ptr<CBitmap> psBitmap;
};
