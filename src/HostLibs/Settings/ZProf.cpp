/*
 * Turns look-ups by section and key into typed values, and passes changes on to a shared
 * ProfileFile. Each access asks GetFile for its file: the one named at construction or, without
 * one, the host's profile that eHostFile selects. Reads then go through Find, while Set and
 * RemoveSection work inside a ProfileFile::Changes scope and report what its End answers.
 */
#include "HostLibs/Settings/ZProf.h"

#include "HostLibs/Files/HostPaths.h"
#include "HostLibs/Settings/ProfileFile.h"
#include "HostLibs/Settings/ToString.h"
#include "Platform/Text.h"

#include <algorithm>
#include <cfloat>

using Platform::ViewOf;

namespace {

/// Holds the host's profiles parsed, and follows the host when it names other files.
ProfileFile& GetHostFile(eIniFile eFile) {
    // These pointers keep the host's files parsed while no ZProf exists.
    static std::shared_ptr<ProfileFile> psDefault;
    static std::shared_ptr<ProfileFile> psUser;

    const bool bUser = eFile == INI_USER;
    const std::string& sPath = bUser ? GetHostPaths().sUserProfile : GetHostPaths().sDefaultProfile;
    std::shared_ptr<ProfileFile>& psFile = bUser ? psUser : psDefault;
    // The path is compared on each call, so a host that names another file gets it from the next
    // access on. The switch may release the old file, so a reference from an earlier call must not
    // be kept.
    if (!psFile || psFile->GetPath() != sPath)
        psFile = ProfileFile::Share(sPath);
    return *psFile;
}

bool IsTrue(std::string_view sValue) {
    // Only the first word counts: "Yes ; comment" is cut to "Yes". Without a blank, tab or
    // semicolon find_first_of gives npos, and substr keeps the whole value.
    const std::string_view sWord = sValue.substr(0, sValue.find_first_of(" \t;"));
    return Platform::ParseInt(sWord) != 0 || Platform::EqualsNoCase(sWord, "true") ||
           Platform::EqualsNoCase(sWord, "yes") || Platform::EqualsNoCase(sWord, "on");
}

} // namespace

ZProf::ZProf(const char* pszFile) : psNamedFile(pszFile ? ProfileFile::Share(pszFile) : nullptr) {}

ZProf::ZProf(const ZProf&) = default;
ZProf& ZProf::operator=(const ZProf&) = default;
ZProf::~ZProf() = default;

void ZProf::Refresh() {
    ProfileFile::RefreshAll();
}

const char* ZProf::GetExeDir() {
    return GetHostPaths().sProgramDir.c_str();
}

const char* ZProf::GetInstallDir() {
    return GetHostPaths().sInstallDir.c_str();
}

const char* ZProf::GetIniFile() const {
    return GetFile().GetPath().c_str();
}

char* ZProf::Get(const char* pszSection, const char* pszKey, const char* pszDefault) {
    const std::optional<std::string_view> sValue = Find(pszSection, pszKey);
    if (!sValue && !pszDefault)
        return nullptr;
    // A key that is present but empty gives "" here, not the default, unlike in GetBool, GetInt
    // and GetFloat. The copy in sResult is terminated and writable, and changing it leaves the
    // parsed file alone.
    sResult = sValue ? *sValue : pszDefault;
    return sResult.data();
}

bool ZProf::GetBool(const char* pszSection, const char* pszKey, bool bDefault) const {
    const std::string_view sValue = Find(pszSection, pszKey).value_or("");
    return sValue.empty() ? bDefault : IsTrue(sValue);
}

int ZProf::GetInt(const char* pszSection, const char* pszKey, int nDefault) const {
    const std::string_view sValue = Find(pszSection, pszKey).value_or("");
    return sValue.empty() ? nDefault : Platform::ParseInt(sValue);
}

float ZProf::GetFloat(const char* pszSection, const char* pszKey, float fDefault) const {
    const std::string_view sValue = Find(pszSection, pszKey).value_or("");
    if (sValue.empty())
        return fDefault;
    // Converting a double beyond the range of float is undefined, so it is clamped first: 1e39
    // becomes FLT_MAX.
    return static_cast<float>(std::clamp<double>(Platform::ParseDouble(sValue), -FLT_MAX, FLT_MAX));
}

std::vector<std::string> ZProf::GetSectionNames(std::string_view sPrefix) const {
    return GetFile().Read().GetSectionNames(sPrefix);
}

bool ZProf::Set(const char* pszSection, const char* pszKey, const char* pszValue) {
    ProfileFile::Changes sChanges(GetFile());
    const bool bSet =
        sChanges.GetDocument().Set(ViewOf(pszSection), ViewOf(pszKey), ViewOf(pszValue));
    // End must stand first: with bSet in front, a refused value would skip the call.
    return sChanges.End() && bSet;
}

bool ZProf::SetInt(const char* pszSection, const char* pszKey, int nValue) {
    return Set(pszSection, pszKey, ToString(nValue).c_str());
}

bool ZProf::RemoveSection(const char* pszSection) {
    ProfileFile::Changes sChanges(GetFile());
    sChanges.GetDocument().RemoveSection(ViewOf(pszSection));
    return sChanges.End();
}

void ZProf::BeginChanges() {
    GetFile().BeginChanges();
}

bool ZProf::EndChanges() {
    return GetFile().EndChanges();
}

void ZProf::AbandonChanges() noexcept {
    // Finding a host's profile takes memory only when the host has named another file since the
    // changes began; the pair then belongs to a file that is no longer read.
    try {
        GetFile().AbandonChanges();
    } catch (...) {
    }
}

ProfileFile& ZProf::GetFile() const {
    return psNamedFile ? *psNamedFile : GetHostFile(eHostFile);
}

std::optional<std::string_view> ZProf::Find(const char* pszSection, const char* pszKey) const {
    return GetFile().Read().Find(ViewOf(pszSection), ViewOf(pszKey));
}

ZProf& ZProfile(eIniFile eFile) {
    static ZProf sDefault;
    static ZProf sUser;
    // The constructor can name a file but cannot choose the user profile, so that is done here,
    // with the same value on each call. Callers share these objects and their sResult, so a text
    // from Get lasts only until the next Get by any of them.
    sUser.eHostFile = INI_USER;
    return eFile == INI_USER ? sUser : sDefault;
}
