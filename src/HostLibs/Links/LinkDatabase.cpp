#include "HostLibs/Links/ZLink.h"

#include "HostLibs/Media/MediaPaths.h"
#include "HostLibs/Media/RecordFile.h"

bool GetAllLinks(int32_t lArticleId, ZLinkCollection& sLinks) {
    sLinks.clear();
    const auto asRecords = FindRecords(GetMediaPath("Links", "links.txt"), lArticleId);
    if (!asRecords)
        return false;

    for (const Record& sRecord : *asRecords) {
        ZLink& sLink = sLinks.emplace_back();
        sLink.SetKind(ZLink::Kind::MEDIA);
        sLink.SetKey(sRecord.sFields.GetValue("key"));
        sLink.SetMediaDescriptor(sRecord.sFields.GetValue("md"));
        sLink.SetName(sRecord.sFields.GetValue("name"));
        sLink.SetCommand(sRecord.sFields.GetValue("cmd"));
    }
    return true;
}
