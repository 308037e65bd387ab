/*
 * Looks the icon up by its key on request and leaves measuring and drawing to the viewport,
 * bypassing Image's picture loading.
 */
#include "ArticleBase/Display/IconImage.h"

#include "ArticleBase/Display/Viewport.h"
#include "HostLibs/WindowUtils/ZIcon.h"

void IconImage::Display(const _POINT& sAt) {
    GetViewport()->DrawIcon(*this, sAt);
}

const ZIcon* IconImage::GetIcon() const {
    return ZIcon::Find(sKey);
}

Image::LoadResult IconImage::ReadPicture() const {
    return {};
}

ItemSize IconImage::Measure() const {
    return GetViewport()->GetIconSize(*this);
}
