/*
 * Reads the two limits once and caches them; the values held are the defaults of each read, so 250
 * and 500 stand until a key gives others.
 */
#include "ArticleBase/Layout/IdleLoadLimits.h"

#include "HostLibs/Settings/ZProf.h"

namespace {

IdleLoadLimits sLimits;
bool bRead = false;

} // namespace

const IdleLoadLimits& IdleLoadLimits::Get() {
    if (!bRead) {
        const ZProf sProfile;
        sLimits = {sProfile.GetInt("Article", "MinimumIdleLoadInterval", sLimits.nMinimumInterval),
                   sProfile.GetInt("Article", "MaximumIdleLoadTime", sLimits.nMaximumTime)};
        bRead = true;
    }
    return sLimits;
}

void IdleLoadLimits::ReadAgain() {
    bRead = false;
}
