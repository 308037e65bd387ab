/*
 * Wraps the name of a media kind and compares it exactly with another descriptor, a string or a C
 * string.
 */
#include "HostLibs/Media/ZMediaDescriptor.h"

#include "Platform/Text.h"

#include <utility>

// Keeps the initial name "xxxx", so a default descriptor differs from one made from an empty
// string.
ZMediaDescriptor::ZMediaDescriptor() = default;

ZMediaDescriptor::ZMediaDescriptor(std::string _sName) : sName(std::move(_sName)) {}

ZMediaDescriptor::ZMediaDescriptor(const char* _pszName) : sName(Platform::ViewOf(_pszName)) {}

ZMediaDescriptor::ZMediaDescriptor(const ZMediaDescriptor&) = default;
ZMediaDescriptor& ZMediaDescriptor::operator=(const ZMediaDescriptor&) = default;
ZMediaDescriptor::~ZMediaDescriptor() = default;

const std::string& ZMediaDescriptor::getName() const {
    return sName;
}

bool ZMediaDescriptor::operator==(const ZMediaDescriptor& sOther) const {
    return sName == sOther.sName;
}

// Compares directly, without the temporary descriptor that the implicit constructor would build.
bool ZMediaDescriptor::operator==(const std::string& sOther) const {
    return sName == sOther;
}

bool ZMediaDescriptor::operator==(const char* pszOther) const {
    return sName == Platform::ViewOf(pszOther);
}
