#pragma once

#include "HostLibs/Media/ZMediaDescriptor.h"
#include "Platform/Export.h"

#include <cstdint>
#include <memory>
#include <string>

class ZCmdLine;

/// Where the header of a piece of media is stored. ZMediaHdr96Rdr reads it from there.
///
/// Without memory its operations throw std::bad_alloc, as a standard container does, and nothing
/// else; the look-ups below then answer null or 0.
struct ARTICLE_API ZMediaLocation {
    std::string sTag;
    std::string sDatabase;
    ZMediaDescriptor sDescriptor;
    int32_t lUId = 0;
    std::string sHeaderFile;
    int32_t lHeaderOffset = 0;

    ZMediaLocation() = default;
    ZMediaLocation(const ZMediaLocation&);
    ZMediaLocation& operator=(const ZMediaLocation&);
    ~ZMediaLocation();

    /// Whether both name the same piece of media.
    bool operator==(const ZMediaLocation& sOther) const;
    bool operator!=(const ZMediaLocation& sOther) const;
};

/// The media that a command names by "uid" (or "seqnum"), "md" (default "ART") and "tag" or "db".
/// Without a tag or a database, the first database that holds the id answers. Null when none does.
[[nodiscard]] ARTICLE_API std::unique_ptr<ZMediaLocation> locateMedia(const ZCmdLine& sCommand);

/// The media of that kind and id in the named database, or null.
[[nodiscard]] ARTICLE_API std::unique_ptr<ZMediaLocation>
locateMediaByUID(const std::string& sDatabase, const ZMediaDescriptor& sDescriptor, int32_t lUId);

/// The id that a command gives: its "uid", else the id of its "seqnum", else 0.
[[nodiscard]] ARTICLE_API int32_t getMediaUID(const ZCmdLine& sCommand);

/// The id of the article with that sequence number; 0 for 0.
[[nodiscard]] constexpr int32_t sequenceNumberToUID(int32_t lSequenceNumber) {
    if (lSequenceNumber == 0)
        return 0;
    return static_cast<int32_t>(static_cast<uint32_t>(lSequenceNumber) << 8U | 1U);
}
