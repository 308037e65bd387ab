#include "WindowClasses/ExtensionModule.h"

#include <set>
#include <sstream>
#include <string>

namespace {

HINSTANCE hInstance = nullptr;
std::set<std::string> sClassNames;

} // namespace

namespace ExtensionModule {

void Register(HINSTANCE hModule) {
    hInstance = hModule;
}

void Unregister() {
    for (const std::string& sName : sClassNames)
        UnregisterClassA(sName.c_str(), hInstance);
    sClassNames.clear();
    hInstance = nullptr;
}

HINSTANCE GetInstance() {
    return hInstance;
}

const char* RegisterWindowClass(WNDCLASSA sClass) {
    std::ostringstream sName;
    sName << "ArticleEngine:" << sClass.style << ':' << sClass.hCursor << ':'
          << sClass.hbrBackground;

    const auto [sEntry, bNew] = sClassNames.insert(sName.str());
    if (bNew) {
        sClass.hInstance = hInstance;
        sClass.lpszClassName = sEntry->c_str();
        // A class that is not registered is tried again when next asked for.
        if (!RegisterClassA(&sClass)) {
            sClassNames.erase(sEntry);
            return nullptr;
        }
    }
    return sEntry->c_str();
}

} // namespace ExtensionModule
