/*
 * Keeps a registry path and the key opened at it in step. Each change of level edits the path and
 * then opens or creates the key from the full path below HKEY_LOCAL_MACHINE; values are read and
 * written through that key. The remembered path lengths lead back to the enclosing levels.
 */
#include "HostLibs/Settings/RegistryStateContainer.h"
#include "Platform/Win32.h"

#include <array>
#include <utility>

namespace {

// The key is closed when its last holder lets go, since copied containers share it. If the shared
// pointer cannot be allocated, its constructor closes the key before it throws.
std::shared_ptr<HKEY__> Adopt(LSTATUS nStatus, HKEY hKey) {
    if (nStatus != ERROR_SUCCESS)
        return nullptr;
    return {hKey, [](HKEY hOpenKey) { RegCloseKey(hOpenKey); }};
}

} // namespace

RegistryStateContainer::RegistryStateContainer(std::string _sPath) : sPath(std::move(_sPath)) {
    CreatePath();
}

// Copying the base brings the other's current key along, so the body replaces it with an empty
// one.
RegistryStateContainer::RegistryStateContainer(const RegistryStateContainer& sOther)
    : StateContainer(sOther), psOpenKey(sOther.psOpenKey), sPath(sOther.sPath),
      sParentLengths(sOther.sParentLengths) {
    *this << ZKey();
}

// Unlike the copy constructor, assignment keeps the other's current key.
RegistryStateContainer& RegistryStateContainer::operator=(const RegistryStateContainer&) = default;
RegistryStateContainer::~RegistryStateContainer() = default;

bool RegistryStateContainer::ListKeyNames(std::vector<std::string>& sNames) {
    // A key's name has at most 255 characters, of up to three bytes each.
    constexpr DWORD NAME_ROOM = 768;
    // The longest name takes 255 * 3 = 765 bytes, 766 with its terminator.
    std::array<char, NAME_ROOM> acName{};
    sNames.clear();
    for (DWORD nIndex = 0;; ++nIndex) {
        const LSTATUS nStatus = RegEnumKeyA(GetKey(), nIndex, acName.data(), NAME_ROOM);
        // Running out of items is the normal end. Another error gives false, and the names found
        // so far stay in the list.
        if (nStatus != ERROR_SUCCESS)
            return nStatus == ERROR_NO_MORE_ITEMS;
        sNames.emplace_back(acName.data());
    }
}

HKEY__* RegistryStateContainer::GetKey() const {
    return psOpenKey.get();
}

void RegistryStateContainer::Write(const std::string& sValue) {
    // The size includes the terminator: "abc" is stored as 4 bytes.
    RegSetValueExA(GetKey(), GetKeyName().c_str(), 0, REG_SZ,
                   reinterpret_cast<const BYTE*>(sValue.c_str()),
                   static_cast<DWORD>(sValue.size() + 1));
}

std::string RegistryStateContainer::GetValue() {
    const std::string sName = GetKeyName();
    DWORD nSize = 0;
    // Called twice: without a buffer it puts the size needed into nSize, then it fills the buffer
    // and sets nSize to the bytes used. A value of another type than REG_SZ fails and reads as
    // empty.
    const auto Query = [&](char* pacText) {
        return RegGetValueA(GetKey(), nullptr, sName.c_str(), RRF_RT_REG_SZ, nullptr, pacText,
                            &nSize) == ERROR_SUCCESS;
    };
    if (!Query(nullptr))
        return {};
    std::string sValue(nSize, '\0');
    if (!Query(sValue.data()) || nSize == 0)
        return {};
    // Drops the terminator, so 4 bytes become "abc". The test for 0 above keeps the subtraction
    // from wrapping around.
    sValue.resize(nSize - 1);
    return sValue;
}

void RegistryStateContainer::CreateLevel() {
    AppendKeyToPath();
    CreatePath();
}

void RegistryStateContainer::GoToParentLevel() {
    if (sParentLengths.empty())
        return;
    sPath.resize(sParentLengths.back());
    sParentLengths.pop_back();
    // The parent is opened anew by its path, as no handle to it was kept.
    OpenPath();
}

void RegistryStateContainer::MoveToLevel() {
    AppendKeyToPath();
    OpenPath();
}

void RegistryStateContainer::_RemoveLevel() {}

void RegistryStateContainer::OpenPath() {
    HKEY hKey = nullptr;
    const LSTATUS nStatus =
        RegOpenKeyExA(HKEY_LOCAL_MACHINE, sPath.c_str(), 0, KEY_ALL_ACCESS, &hKey);
    // The assignment releases the key held before, also when opening failed and the new pointer is
    // null.
    psOpenKey = Adopt(nStatus, hKey);
}

void RegistryStateContainer::CreatePath() {
    HKEY hKey = nullptr;
    // Creates missing keys along the whole path, and opens the last one if it exists already.
    const LSTATUS nStatus = RegCreateKeyExA(HKEY_LOCAL_MACHINE, sPath.c_str(), 0, nullptr, 0,
                                            KEY_ALL_ACCESS, nullptr, &hKey, nullptr);
    psOpenKey = Adopt(nStatus, hKey);
}

void RegistryStateContainer::AppendKeyToPath() {
    // Taken before the append: from "A" to "A\B" the stored length is 1.
    sParentLengths.push_back(sPath.size());
    sPath.append("\\").append(GetKeyName());
}
