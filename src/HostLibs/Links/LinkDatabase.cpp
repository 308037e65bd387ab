/*
 * Gathers an article's media links from the records of a text file, turning each record into one
 * link in the order given.
 */
#include "HostLibs/Links/ZLink.h"

#include "HostLibs/Media/MediaPaths.h"
#include "HostLibs/Media/RecordFile.h"
#include "Platform/Guarded.h"

bool GetAllLinks(int32_t lArticleId, ZLinkCollection& sLinks) {
    sLinks.clear();
    const bool bRead = Platform::Guarded(false, [&] {
        const auto asRecords = FindRecords(GetMediaPath("Links", "links.txt"), lArticleId);
        // No result at all is a failure, whereas an empty set of records succeeds with no links.
        if (!asRecords)
            return false;
        for (const Record& sRecord : *asRecords) {
            ZLink& sLink = sLinks.emplace_back();
            sLink.SetKind(ZLink::Kind::MEDIA);
            // A field the record lacks reads as empty, so the link is still added.
            sLink.SetKey(sRecord.sFields.GetValue("key"));
            sLink.SetMediaDescriptor(sRecord.sFields.GetValue("md"));
            sLink.SetName(sRecord.sFields.GetValue("name"));
            sLink.SetCommand(sRecord.sFields.GetValue("cmd"));
        }
        return true;
    });
    // Without memory the links go, so that none of them is taken for all.
    if (!bRead)
        sLinks.clear();
    return bRead;
}
