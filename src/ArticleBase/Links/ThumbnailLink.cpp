/*
 * Reads a link's key as a command line, whose "thumb" value both marks the link as a thumbnail and
 * supplies its picture.
 */
#include "ArticleBase/Links/ThumbnailLink.h"

#include "HostLibs/Files/ZCmdLine.h"

namespace {

std::string ReadThumb(const ZLink& sLink) {
    return ZCmdLine(sLink.GetKey()).GetValue("thumb");
}

} // namespace

ThumbnailLink::ThumbnailLink(const ZLink& _sLink) : ZLink(_sLink), sThumb(ReadThumb(_sLink)) {}

bool ThumbnailLink::IsThumbnailLink(const ZLink& sLink) {
    return sLink.GetKey().find(' ') != std::string::npos && !ReadThumb(sLink).empty();
}
