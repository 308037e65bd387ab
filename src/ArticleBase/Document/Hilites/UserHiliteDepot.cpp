#include "ArticleBase/Document/Hilites/UserHiliteDepot.h"

#include "ArticleBase/Document/Hilites/HiliteLevels.h"
#include "ArticleBase/Document/Hilites/HiliteMerge.h"
#include "HostLibs/Files/ZFile.h"
#include "HostLibs/Settings/IniFileStateContainer.h"
#include "HostLibs/Settings/ToString.h"
#include "Platform/Assert.h"
#include "Platform/FileSystem.h"
#include "Platform/WholeFile.h"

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
    const bool bAgain = psContainer && sFilePath == sPath;
    if (bAgain && (bReadWhole || !Platform::CanReadFile(sPath, Platform::PROFILE_LIMIT)))
        return;
    // A store that could not be read is read again once it can be, so that the next article shows
    // what it holds. Lists that this process could not write meanwhile are laid over it.
    Lists sBefore;
    if (bAgain)
        sBefore = sHeld;
    ZProf::Refresh();
    Attach(std::make_unique<IniFileStateContainer>(sPath));
    sFilePath = sPath;
    bReadWhole =
        !Platform::PathExists(sPath) || Platform::CanReadFile(sPath, Platform::PROFILE_LIMIT);
    for (const auto& [sKey, sRanges] : sBefore.sLists)
        sHeld.sLists[sKey] = JoinHilites(sHeld.sLists[sKey], sRanges);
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
    sShown.reset();
}

void UserHiliteDepot::SetShownList(const HiliteRangeList& sList, uint64_t nShownEnd) {
    sShown.emplace(Shown{sList, nShownEnd});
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

// The reader's changes are laid over what the file holds at this moment, so that a run which this
// process never read, or could not place in the text, is not taken away.
void UserHiliteDepot::CommitCurrentList() {
    if (!sCurrentList)
        return;
    ART_ASSERT(lCurrentArticleId);
    HiliteRangeList sRanges = std::move(*sCurrentList);
    sCurrentList.reset();
    std::optional<Shown> sSeen = std::move(sShown);
    sShown.reset();

    Batch sBatch(*this);
    const std::string sKey = MakeKey(sCurrentSection);
    const HiliteRangeList* psHeld = GetList(sKey);
    if (!sSeen)
        sSeen.emplace(Shown{psHeld ? *psHeld : HiliteRangeList(), UINT64_MAX});
    LevelContents sStored = ReadStoredLevels(sKey);
    HiliteRangeList sMerged = MergeHilites(sStored.sRanges, sSeen->sList, sRanges, sSeen->nEnd);

    // What could not be read is kept as it was, beside the file, before the file changes.
    const bool bMayWrite = sStored.bWhole || KeepCopyOfFile();
    if (bMayWrite)
        RemoveEntry(sKey);
    else
        sHeld.sLists.erase(sKey);
    if (psContainer && bMayWrite && !sMerged.empty())
        SaveEntry(*psContainer, sKey, sMerged);
    if (!sMerged.empty())
        sHeld.sLists.emplace(sKey, std::move(sMerged));
    sBatch.End();
}

LevelContents UserHiliteDepot::ReadStoredLevels(const std::string& sKey) const {
    if (!psContainer) {
        const HiliteRangeList* psHeld = GetList(sKey);
        return {psHeld ? *psHeld : HiliteRangeList(), true};
    }
    // The level of the key counts whatever key it names inside, and so does a level of another
    // name that names this key: one changed byte can do either.
    LevelContents sContents = ReadLevel(*psContainer, sKey);
    const auto [psFirst, psEnd] = sHeld.sStrayLevels.equal_range(sKey);
    for (auto psStray = psFirst; psStray != psEnd; ++psStray) {
        if (LoadEntry(*psContainer, psStray->second).sKey != sKey)
            continue;
        LevelContents sStray = ReadLevel(*psContainer, psStray->second);
        sContents.sRanges = JoinHilites(sContents.sRanges, sStray.sRanges);
        sContents.bWhole = false;
    }
    return sContents;
}

// A copy made earlier holds what a write since has taken away, so it is never replaced.
bool UserHiliteDepot::KeepCopyOfFile() const {
    if (sFilePath.empty())
        return true;
    const std::optional<std::string> sBytes =
        Platform::ReadWholeFile(sFilePath, Platform::PROFILE_LIMIT);
    if (!sBytes)
        return false;
    constexpr int MOST_COPIES = 1000;
    for (int nCopy = 1; nCopy <= MOST_COPIES; ++nCopy) {
        const std::string sCopy = GetCopyPath(sFilePath, nCopy);
        if (!Platform::PathExists(sCopy))
            return Platform::ReplaceWholeFile(sCopy, *sBytes);
    }
    return false;
}

std::string UserHiliteDepot::GetCopyPath(const std::string& sPath, int nCopy) {
    return sPath + ".damaged" + (nCopy > 1 ? "-" + ToString(static_cast<uint32_t>(nCopy)) : "");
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
