/*
 * Wraps a single name string, which GetName returns as a copy and Copy replaces just as assignment
 * does.
 */
#include "HostLibs/Settings/ZKey.h"

#include "Platform/Text.h"

#include <utility>

ZKey::ZKey() = default;

ZKey::ZKey(const char* _pszName) : sName(Platform::ViewOf(_pszName)) {}

ZKey::ZKey(std::string _sName) : sName(std::move(_sName)) {}

ZKey::ZKey(const ZKey&) = default;
ZKey& ZKey::operator=(const ZKey&) = default;
ZKey::~ZKey() = default;

std::string ZKey::GetName() const {
    return sName;
}

void ZKey::Copy(const ZKey& sOther) {
    sName = sOther.sName;
}
