#pragma once

#include "Platform/Export.h"
#include "Platform/Win32Fwd.h"

#include <memory>
#include <string>
#include <utility>

/// A loaded module. Exists only on Windows.
///
/// Without memory its operations throw std::bad_alloc, as a standard container does, and nothing
/// else.
class ARTICLE_API ZModule {
public:
    /// With _bOwns, the module is unloaded with the record.
    ZModule(HINSTANCE _hModule, std::string _sName, bool _bOwns)
        : hModule(_hModule), sName(std::move(_sName)), bOwns(_bOwns) {}
    ZModule(const ZModule&) = delete;
    ZModule& operator=(const ZModule&) = delete;
    ~ZModule();

    [[nodiscard]] HINSTANCE GetHandle() const { return hModule; }
    [[nodiscard]] const std::string& GetName() const { return sName; }

private:
    HINSTANCE hModule;
    std::string sName;
    bool bOwns;
};

/// A library of the host, loaded or to be loaded later. Copies share the module, which goes when
/// the last of them lets go of it.
///
/// Without memory its operations throw std::bad_alloc, as a standard container does, and nothing
/// else.
class ARTICLE_API ZDLL {
public:
    ZDLL();
    ZDLL(std::string _sLibName, bool _bDeferred, std::shared_ptr<ZModule> _psModule = nullptr);
    ZDLL(const ZDLL&);
    ZDLL& operator=(const ZDLL&);

    void Invalidate();

    [[nodiscard]] bool IsValid() const;
    [[nodiscard]] bool IsDeferred() const;
    [[nodiscard]] bool IsLoaded() const;
    [[nodiscard]] std::string GetLibName() const;
    /// The library must be loaded.
    [[nodiscard]] ZModule& GetModule() const;
    /// Null when the library is not loaded.
    operator HINSTANCE() const;

private:
    std::string sLibName;
    bool bDeferred = false;
    std::shared_ptr<ZModule> psModule;
};
