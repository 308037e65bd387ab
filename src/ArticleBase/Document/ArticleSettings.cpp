/*
 * Reads the article's switches from the profile, with the machine's memory deciding the default
 * for low-memory mode.
 */
#include "ArticleBase/Document/ArticleSettings.h"

#include "HostLibs/Settings/ZProf.h"
#include "Platform/Memory.h"

#include <cstdint>

namespace {

constexpr uint64_t LOW_MEMORY_LIMIT = uint64_t{15360} * 1024;

} // namespace

ArticleSettings ArticleSettings::Read() {
    // Comes before the reads, so that they see the refreshed profile.
    ZProf::Refresh();
    const ZProf sProfile;
    const bool bSmallMachine = Platform::GetPhysicalMemorySize() < LOW_MEMORY_LIMIT;

    ArticleSettings sSettings;
    sSettings.bLowMemMode = sProfile.GetBool("Article", "SimulateLowMemMode", bSmallMachine);
    // Low-memory mode rules out preloading, whatever the profile says.
    sSettings.bPreload =
        !sSettings.bLowMemMode && sProfile.GetBool("Article", "ArticlePreload", false);
    sSettings.bUserHilites = sProfile.GetBool("Article", "EnableUserHilites", true);
    sSettings.bMatchWholeWords = sProfile.GetBool("Article", "MatchWholeWordsInFind", true);
    return sSettings;
}
