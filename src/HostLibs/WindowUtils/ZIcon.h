#pragma once

#include "HostLibs/Bitmaps/Zdib.h"
#include "Platform/Export.h"

#include <cstdint>
#include <memory>
#include <string>

class CBitmap;

/// The icon that marks a link, in two sizes. Its magenta pixels are transparent.
///
/// Without memory its operations throw std::bad_alloc, as a standard container does, and nothing
/// else.
class ARTICLE_API ZIcon {
public:
    enum class SizeKind { SMALL = 0, LARGE = 1 };

    struct Size {
        int32_t cx = 0;
        int32_t cy = 0;
    };

    /// The icon of a link's command: the first that the host's icon folder has for the command's
    /// "md", for its first word, or for "default". Null when it has none of them. Icons are read
    /// once, and live as long as the library.
    [[nodiscard]] static const ZIcon* Find(const std::string& sCommand);

    ZIcon(std::string _sKey, const Zdib& _sSmall, const Zdib& _sLarge);

    /// The name under which the icon was found.
    [[nodiscard]] const std::string& GetKey() const;
    [[nodiscard]] const Zdib& GetIcon(SizeKind eKind) const;
    [[nodiscard]] Size GetSize(SizeKind eKind) const;
    /// A monochrome bitmap that is white where the icon has its own pixels; null when it can't be
    /// made. The icon keeps it. Exists only on Windows.
    [[nodiscard]] CBitmap* GetMask(SizeKind eKind) const;

private:
    struct Form {
        Zdib sImage;
        mutable std::shared_ptr<CBitmap> psMask;
    };

    [[nodiscard]] const Form& GetForm(SizeKind eKind) const {
        return eKind == SizeKind::LARGE ? sLarge : sSmall;
    }

    std::string sKey;
    Form sSmall;
    Form sLarge;
};
