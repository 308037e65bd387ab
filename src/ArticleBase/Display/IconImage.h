#pragma once

#include "ArticleBase/Display/Image.h"

#include <string>
#include <utility>

class ZIcon;

/// The icon in front of an injected link. It holds no picture of its own, and takes no room when
/// its key has no icon.
class IconImage final : public Image {
public:
    /// _sKey is the command of the link.
    IconImage(std::string _sKey, Viewport* _psViewport, bool _bLarge)
        : Image(Align::LEFT, {}, _psViewport), sKey(std::move(_sKey)), bLarge(_bLarge) {}

    void Display(const _POINT& sAt) override;

    [[nodiscard]] const std::string& GetKey() const { return sKey; }
    [[nodiscard]] bool IsLarge() const { return bLarge; }
    /// What the window utilities have for the key, or null.
    [[nodiscard]] const ZIcon* GetIcon() const;

private:
    [[nodiscard]] LoadResult ReadPicture() const override;
    [[nodiscard]] ItemSize Measure() const override;

    std::string sKey;
    bool bLarge;
};
