/*
 * Carries a command together with its destination: the entry that is to run it and the placement
 * of its result. Lookups by key are passed on to the command line, while the other getters return
 * what the constructor was given. An entry counts as valid when it is loaded or merely deferred.
 */
#include "HostLibs/Frame/ZRouteInfo.h"

#include <utility>

ZEntry::ZEntry() = default;

ZEntry::ZEntry(std::string _sName, bool _bDeferred, void* _pLoaded)
    : bDeferred(_bDeferred), pLoaded(_pLoaded), sName(std::move(_sName)) {}

ZEntry::ZEntry(const ZEntry&) = default;
ZEntry& ZEntry::operator=(const ZEntry&) = default;

// The name survives, so an invalid entry can still be identified.
void ZEntry::Invalidate() {
    bDeferred = false;
    pLoaded = nullptr;
}

bool ZEntry::IsValid() const {
    return bDeferred || IsLoaded();
}

bool ZEntry::IsLoaded() const {
    return pLoaded != nullptr;
}

std::string ZEntry::GetName() const {
    return sName;
}

ZHolderIds& ZHolderIds::operator=(const ZHolderIds&) = default;
ZRouteInfo::ZRouteInfo() = default;

// The command is copied but the entry is not: it must outlive this object and its copies, which
// all point to the same one.
ZRouteInfo::ZRouteInfo(const ZCmdLine& _sCommand, std::string _sEntryName, Placement _sPlacement,
                       ZEntry* _psEntry)
    : sCommand(_sCommand), sEntryName(std::move(_sEntryName)), sPlacement(std::move(_sPlacement)),
      psEntry(_psEntry) {}

ZRouteInfo::ZRouteInfo(const ZRouteInfo&) = default;
ZRouteInfo& ZRouteInfo::operator=(const ZRouteInfo&) = default;
ZRouteInfo::~ZRouteInfo() = default;

// The key must not be null, since a string_view is made from it. When the name is missing, sValue
// stays as it was.
bool ZRouteInfo::GetValue(const char* pszKey, std::string& sValue) const {
    return sCommand.GetValue(pszKey, sValue);
}

bool ZRouteInfo::GetValue(const std::string& sKey, std::string& sValue) const {
    // Passing the key as a C string ends it at its first null character.
    return GetValue(sKey.c_str(), sValue);
}

const std::string& ZRouteInfo::GetEntryName() const {
    return sEntryName;
}

const std::string& ZRouteInfo::GetPaneName() const {
    return sPlacement.sPaneName;
}

int ZRouteInfo::GetHolderId() const {
    return sPlacement.nHolderId;
}

bool ZRouteInfo::IsStartFullScreen() const {
    return sPlacement.bStartFullScreen;
}

bool ZRouteInfo::IsFloater() const {
    return sPlacement.bFloater;
}

ZEntry* ZRouteInfo::GetEntry() const {
    return psEntry;
}
