#pragma once

#include "HostLibs/Files/ZCmdLine.h"
#include "Platform/Export.h"

#include <cstdint>
#include <string>

/// An entry point of the host that commands are routed to, loaded or to be loaded later.
///
/// Without memory its operations throw std::bad_alloc, as a standard container does, and nothing
/// else.
class ARTICLE_API ZEntry {
public:
    ZEntry();
    ZEntry(std::string _sName, bool _bDeferred, void* _pLoaded = nullptr);
    ZEntry(const ZEntry&);
    ZEntry& operator=(const ZEntry&);

    void Invalidate();

    [[nodiscard]] bool IsValid() const;
    [[nodiscard]] bool IsLoaded() const;
    [[nodiscard]] std::string GetName() const;

private:
    bool bDeferred = false;
    void* pLoaded = nullptr;
    std::string sName;
};

/// Tells the host's holder windows apart.
struct ARTICLE_API ZHolderIds {
    ZHolderIds() = default;
    ZHolderIds(const ZHolderIds&) = default;
    ZHolderIds& operator=(const ZHolderIds&);

    uint8_t nId = 0;
};

/// A command on its way through the host: the entry that runs it, and where its result is shown.
///
/// Without memory its operations throw std::bad_alloc, as a standard container does, and nothing
/// else.
class ARTICLE_API ZRouteInfo {
public:
    struct Placement {
        std::string sPaneName;
        int nHolderId = 0;
        bool bStartFullScreen = false;
        bool bFloater = false;
    };

    ZRouteInfo();
    ZRouteInfo(const ZCmdLine& _sCommand, std::string _sEntryName, Placement _sPlacement,
               ZEntry* _psEntry = nullptr);
    ZRouteInfo(const ZRouteInfo&);
    ZRouteInfo& operator=(const ZRouteInfo&);
    ~ZRouteInfo();

    bool GetValue(const char* pszKey, std::string& sValue) const;
    bool GetValue(const std::string& sKey, std::string& sValue) const;

    [[nodiscard]] const std::string& GetEntryName() const;
    [[nodiscard]] const std::string& GetPaneName() const;
    [[nodiscard]] int GetHolderId() const;
    [[nodiscard]] bool IsStartFullScreen() const;
    [[nodiscard]] bool IsFloater() const;
    [[nodiscard]] ZEntry* GetEntry() const;

private:
    ZCmdLine sCommand;
    std::string sEntryName;
    Placement sPlacement;
    ZEntry* psEntry = nullptr;
};
