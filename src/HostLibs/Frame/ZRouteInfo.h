#pragma once

#include "HostLibs/Files/ZCmdLine.h"
#include "Platform/Export.h"

#include <cstdint>
#include <string>
#include <utility>

/// An entry point of the host that commands are routed to, loaded or to be loaded later.
class ARTICLE_API ZEntry {
public:
    ZEntry() = default;
    ZEntry(std::string _sName, bool _bDeferred, void* _pLoaded = nullptr)
        : bDeferred(_bDeferred), pLoaded(_pLoaded), sName(std::move(_sName)) {}

    void Invalidate() {
        bDeferred = false;
        pLoaded = nullptr;
    }

    [[nodiscard]] bool IsValid() const { return bDeferred || IsLoaded(); }
    [[nodiscard]] bool IsLoaded() const { return pLoaded != nullptr; }
    [[nodiscard]] std::string GetName() const { return sName; }

private:
    bool bDeferred = false;
    void* pLoaded = nullptr;
    std::string sName;
};

/// Tells the host's holder windows apart.
struct ARTICLE_API ZHolderIds {
    uint8_t nId = 0;
};

/// A command on its way through the host: the entry that runs it, and where its result is shown.
class ARTICLE_API ZRouteInfo {
public:
    struct Placement {
        std::string sPaneName;
        int nHolderId = 0;
        bool bStartFullScreen = false;
        bool bFloater = false;
    };

    ZRouteInfo() = default;
    ZRouteInfo(const ZCmdLine& _sCommand, std::string _sEntryName, Placement _sPlacement,
               ZEntry* _psEntry = nullptr)
        : sCommand(_sCommand), sEntryName(std::move(_sEntryName)),
          sPlacement(std::move(_sPlacement)), psEntry(_psEntry) {}

    bool GetValue(const char* pszKey, std::string& sValue) const {
        return sCommand.GetValue(pszKey, sValue);
    }
    bool GetValue(const std::string& sKey, std::string& sValue) const {
        return GetValue(sKey.c_str(), sValue);
    }

    [[nodiscard]] const std::string& GetEntryName() const { return sEntryName; }
    [[nodiscard]] const std::string& GetPaneName() const { return sPlacement.sPaneName; }
    [[nodiscard]] int GetHolderId() const { return sPlacement.nHolderId; }
    [[nodiscard]] bool IsStartFullScreen() const { return sPlacement.bStartFullScreen; }
    [[nodiscard]] bool IsFloater() const { return sPlacement.bFloater; }
    [[nodiscard]] ZEntry* GetEntry() const { return psEntry; }

private:
    ZCmdLine sCommand;
    std::string sEntryName;
    Placement sPlacement;
    ZEntry* psEntry = nullptr;
};
