#pragma once

#include "HostLibs/Links/ZLink.h"

#include <string>

/// An injected link that shows a small picture in place of an icon.
class ThumbnailLink final : public ZLink {
public:
    /// Takes the picture from the "thumb" parameter of the link's key.
    explicit ThumbnailLink(const ZLink& _sLink);

    [[nodiscard]] static bool IsThumbnailLink(const ZLink& sLink);

    /// The text of an image tag, without its angle brackets.
    [[nodiscard]] const std::string& GetThumb() const { return sThumb; }

private:
    std::string sThumb;
};
