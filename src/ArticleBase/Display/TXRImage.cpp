/*
 * Loads a picture by trying its source as a media command first and as a bitmap name second.
 */
#include "ArticleBase/Display/TXRImage.h"

#include "HostLibs/Bitmaps/Zdib.h"
#include "HostLibs/Files/ZCmdLine.h"
#include "HostLibs/Media/ZMediaHdr96Rdr.h"
#include "HostLibs/Media/ZMediaLocation.h"

namespace {

// False when no medium is located, in which case no header is read, or when the header gives no
// storage location.
bool GetMediaStorageLocation(const ZCmdLine& sCommand, std::string& sFile, int32_t& lOffset) {
    const std::unique_ptr<ZMediaLocation> psLocation = locateMedia(sCommand);
    return psLocation && ZMediaHdr96Rdr(psLocation->sHeaderFile.c_str(), psLocation->lHeaderOffset)
                             .getMediaStorageLocation(sFile, lOffset);
}

} // namespace

Image::LoadResult TXRImage::ReadPicture() const {
    std::string sFile;
    int32_t lOffset = 0;
    if (GetMediaStorageLocation(ZCmdLine(sSource), sFile, lOffset))
        return {std::make_unique<Zdib>(sFile, lOffset)};
    return {.psPicture = getBitmap(sSource), .bMayRetry = true};
}
