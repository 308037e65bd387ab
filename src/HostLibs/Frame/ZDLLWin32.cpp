/*
 * Ties a Windows module's lifetime to a shared record. Copies of a ZDLL hold the same record, and
 * the last one to drop it runs the destructor that frees an owned module.
 */
#include "HostLibs/Frame/ZDLL.h"

#include "Platform/Win32.h"

ZModule::~ZModule() {
    if (hModule && bOwns)
        ::FreeLibrary(hModule);
}

ZDLL::ZDLL() = default;

ZDLL::ZDLL(std::string _sLibName, bool _bDeferred, std::shared_ptr<ZModule> _psModule)
    : sLibName(std::move(_sLibName)), bDeferred(_bDeferred), psModule(std::move(_psModule)) {}

ZDLL::ZDLL(const ZDLL&) = default;
ZDLL& ZDLL::operator=(const ZDLL&) = default;

// Affects this object alone: copies keep their module, and the library's name stays readable.
void ZDLL::Invalidate() {
    bDeferred = false;
    psModule.reset();
}

// A deferred library counts as valid before it has a module, so check IsLoaded before GetModule.
bool ZDLL::IsValid() const {
    return bDeferred || IsLoaded();
}

bool ZDLL::IsDeferred() const {
    return bDeferred;
}

bool ZDLL::IsLoaded() const {
    return psModule != nullptr;
}

std::string ZDLL::GetLibName() const {
    return sLibName;
}

ZModule& ZDLL::GetModule() const {
    return *psModule;
}

ZDLL::operator HINSTANCE() const {
    return psModule ? psModule->GetHandle() : nullptr;
}
