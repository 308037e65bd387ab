/*
 * Dispatches a command to the host's frame while an hourglass object is alive.
 */
#include "ArticleBase/Links/HostCommand.h"

#include "HostLibs/Frame/ZAppFrameAPI.h"
#include "HostLibs/WindowUtils/ZHourGlass.h"

void SendHostCommand(std::string_view sCommand) {
    const ZHourGlass sHourGlass;
    getAppFrameAPI()->dispatch(std::string(sCommand), false);
}
