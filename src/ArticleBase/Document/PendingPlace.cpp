/*
 * Turns a command line into the place to open.
 */
#include "ArticleBase/Document/PendingPlace.h"

#include "HostLibs/Files/ZCmdLine.h"

PendingPlace PendingPlace::FromCommand(const ZCmdLine& sCommand) {
    PendingPlace sPlace;
    sPlace.sAnchor = sCommand.GetValue("anchor");

    int32_t lStart = 0;
    // A negative start is dropped; 0 stays a real offset.
    if (sPlace.sAnchor.empty() && sCommand.GetLongValue("start", lStart) && lStart >= 0)
        sPlace.nStartOffset = static_cast<uint32_t>(lStart);
    return sPlace;
}
