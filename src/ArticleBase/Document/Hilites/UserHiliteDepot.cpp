#include "ArticleBase/Document/Hilites/UserHiliteDepot.h"

#include "ArticleBase/Document/Hilites/HiliteLevels.h"
#include "HostLibs/Files/ZFile.h"
#include "HostLibs/Settings/IniFileStateContainer.h"
#include "HostLibs/Settings/ToString.h"
#include "Platform/Assert.h"

#include <exception>
#include <utility>

UserHiliteDepot& GetUserHiliteDepot() {
    static UserHiliteDepot sDepot;
    return sDepot;
}

UserHiliteDepot::Batch::Batch(UserHiliteDepot& _sDepot) : sDepot(_sDepot) {
    if (sDepot.nOpenBatches == 0)
        sBefore.emplace(sDepot.sHeld);
    if (sDepot.psContainer)
        sChanges.emplace(*sDepot.psContainer);
    ++sDepot.nOpenBatches;
}

UserHiliteDepot::Batch::~Batch() {
    // One that ends with its scope writes, as a batch of the container does; a failure to write
    // undoes its changes, here as in the file.
    if (!bEnded && std::uncaught_exceptions() == nUncaughtBefore) {
        try {
            End();
        } catch (...) {
        }
    }
    --sDepot.nOpenBatches;
    if (bEnded)
        return;
    // Whatever failed left the list it was making.
    sDepot.sCurrentList.reset();
    if (sBefore)
        sDepot.sHeld = std::move(*sBefore);
}

// A file that could not be written undoes the lists in memory too.
void UserHiliteDepot::Batch::End() {
    if (sChanges)
        sChanges->End();
    bEnded = true;
}

// Loaded aside, so that a load that runs out of memory leaves the store as it was.
void UserHiliteDepot::Attach(std::unique_ptr<StateContainer> psNewContainer) {
    Lists sLoaded;
    std::vector<std::string> sLevels;
    psNewContainer->ListKeyNames(sLevels);
    for (const std::string& sLevel : sLevels)
        LoadLevel(*psNewContainer, sLevel, sLoaded);

    psContainer = std::move(psNewContainer);
    sFilePath.clear();
    sHeld = std::move(sLoaded);
}

void UserHiliteDepot::LoadLevel(StateContainer& sContainer, const std::string& sLevel,
                                Lists& sInto) {
    StoredHilites sEntry = LoadEntry(sContainer, sLevel);
    const bool bStray = sEntry.sKey != sLevel;
    if (bStray)
        sInto.sStrayLevels.emplace(sEntry.sKey, sLevel);
    if (!sEntry.sRanges.empty() && !(bStray && sInto.sLists.contains(sEntry.sKey)))
        sInto.sLists[sEntry.sKey] = std::move(sEntry.sRanges);
}

void UserHiliteDepot::OpenFile(const std::string& sPath) {
    if (psContainer && sFilePath == sPath)
        return;
    ZProf::Refresh();
    Attach(std::make_unique<IniFileStateContainer>(sPath));
    sFilePath = sPath;
}

void UserHiliteDepot::ClearFile(const std::string& sPath) {
    Reset();
    psContainer.reset();
    ZFile(sPath, ZFile::MODE_EMPTY).Close();
    OpenFile(sPath);
}

void UserHiliteDepot::Reset() {
    lCurrentArticleId = 0;
    sCurrentList.reset();
    sHeld.sLists.clear();
}

void UserHiliteDepot::SetCurrentSection(const std::string& sSection) {
    ART_ASSERT(!sCurrentList);
    sCurrentSection = sSection;
    const HiliteRangeList* psStored = GetSectionList(sSection);
    sCurrentList = psStored ? *psStored : HiliteRangeList();
}

void UserHiliteDepot::ClearCurrentList() {
    if (sCurrentList)
        sCurrentList->clear();
}

void UserHiliteDepot::AddRange(const HiliteRange& sRange) {
    ART_ASSERT(sCurrentList);
    if (sCurrentList)
        sCurrentList->push_back(sRange);
}

void UserHiliteDepot::CommitCurrentList() {
    if (!sCurrentList)
        return;
    ART_ASSERT(lCurrentArticleId);
    HiliteRangeList sRanges = std::move(*sCurrentList);
    sCurrentList.reset();

    Batch sBatch(*this);
    const std::string sKey = MakeKey(sCurrentSection);
    RemoveEntry(sKey);
    if (!sRanges.empty()) {
        if (psContainer)
            SaveEntry(*psContainer, sKey, sRanges);
        sHeld.sLists.emplace(sKey, std::move(sRanges));
    }
    sBatch.End();
}

void UserHiliteDepot::RemoveCurrentArticle() {
    Batch sBatch(*this);
    const std::string sPrefix = MakeKey({});

    // The file may hold sections that another process has stored since it was loaded.
    std::vector<std::string> sKeys = ListLevels();
    for (const auto& [sKey, sRanges] : sHeld.sLists)
        sKeys.push_back(sKey);
    for (const std::string& sKey : sKeys) {
        if (sKey.starts_with(sPrefix))
            RemoveEntry(sKey);
    }
    sBatch.End();
}

const HiliteRangeList* UserHiliteDepot::GetSectionList(const std::string& sSection) const {
    return GetList(MakeKey(sSection));
}

const HiliteRangeList* UserHiliteDepot::GetList(const std::string& sKey) const {
    const auto psEntry = sHeld.sLists.find(sKey);
    return psEntry != sHeld.sLists.end() ? &psEntry->second : nullptr;
}

std::string UserHiliteDepot::MakeKey(const std::string& sSection) const {
    return ToString(static_cast<uint32_t>(lCurrentArticleId)) + "-" + sSection;
}

std::vector<std::string> UserHiliteDepot::ListLevels() const {
    std::vector<std::string> sLevels;
    if (psContainer)
        psContainer->ListKeyNames(sLevels);
    return sLevels;
}

void UserHiliteDepot::RemoveEntry(const std::string& sKey) {
    sHeld.sLists.erase(sKey);
    if (!psContainer)
        return;
    *psContainer << ZKey(sKey) << RemoveLevel;

    // A stray level would bring the old list back at the next load.
    const auto [psFirst, psEnd] = sHeld.sStrayLevels.equal_range(sKey);
    for (auto psStray = psFirst; psStray != psEnd; ++psStray) {
        if (LoadEntry(*psContainer, psStray->second).sKey == sKey)
            *psContainer << ZKey(psStray->second) << RemoveLevel;
    }
    sHeld.sStrayLevels.erase(sKey);
}
