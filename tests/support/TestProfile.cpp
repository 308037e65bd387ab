/*
 * Points the host paths at its own folder, and finally restores those read before the
 * constructor's body ran.
 */
#include "support/TestProfile.h"

#include "HostLibs/Settings/ZProf.h"

TestProfile::TestProfile(std::string_view sText) {
    SetHostPaths({.sProgramDir = GetPath()});
    SetText(sText);
}

TestProfile::~TestProfile() {
    SetHostPaths(sFormerPaths);
}

void TestProfile::SetText(std::string_view sText) const {
    Write("ArticleEngine.ini", sText);
    ZProf::Refresh();
}
