/*
 * Turns typed values into text and back, and leaves the storing to the derived class. The value
 * forms of << end in the string form, which calls Write; those of >> convert what GetValue
 * returns. A streamed key stays current until the next one replaces it, so it must come before the
 * value or manipulator it is meant for.
 */
#include "HostLibs/Settings/StateContainer.h"

#include "HostLibs/Settings/ToString.h"
#include "Platform/Text.h"

#include <charconv>
#include <climits>

namespace {

/// The low bits of the number, so that a negative one wraps around.
template <class Unsigned>
Unsigned ParseUnsigned(const std::string& sText) {
    // Unsigned from_chars accepts no minus sign, so "-1" goes to ParseInt64 and becomes 65535 as
    // an unsigned short. Too large a number is cut as well: 70000 becomes 70000 - 65536 = 4464.
    uint64_t nValue = 0;
    if (std::from_chars(sText.data(), sText.data() + sText.size(), nValue).ec != std::errc())
        nValue = static_cast<uint64_t>(Platform::ParseInt64(sText));
    return static_cast<Unsigned>(nValue);
}

} // namespace

StateContainer::StateContainer() = default;
StateContainer::StateContainer(const StateContainer&) = default;
StateContainer& StateContainer::operator=(const StateContainer&) = default;
StateContainer::~StateContainer() = default;

// The default for a form that cannot list its levels; the caller's list is left as it was.
bool StateContainer::ListKeyNames(std::vector<std::string>& /*sNames*/) {
    return false;
}

StateContainer& StateContainer::operator<<(const ZKey& sKey) {
    sCurrentKey = sKey;
    return *this;
}

// NewLevel, GoToLevel, EndLevel and RemoveLevel arrive here as function pointers and are called at
// once.
StateContainer& StateContainer::operator<<(Manipulator pfnManipulator) {
    return pfnManipulator(*this);
}

StateContainer& StateContainer::operator<<(unsigned int nValue) {
    return *this << ToString(nValue);
}

StateContainer& StateContainer::operator<<(unsigned long lValue) {
    return *this << ToString(lValue);
}

StateContainer& StateContainer::operator<<(unsigned short nValue) {
    return *this << ToString(nValue);
}

StateContainer& StateContainer::operator<<(int nValue) {
    return *this << ToString(nValue);
}

StateContainer& StateContainer::operator<<(long lValue) {
    return *this << ToString(lValue);
}

StateContainer& StateContainer::operator<<(double fValue) {
    return *this << ToString(fValue);
}

StateContainer& StateContainer::operator<<(bool bValue) {
    return *this << ToString(bValue);
}

// Typed values have become text by now, so a derived class needs just one Write.
StateContainer& StateContainer::operator<<(const std::string& sValue) {
    Write(sValue);
    return *this;
}

StateContainer& StateContainer::operator<<(const char* pszValue) {
    return *this << std::string(Platform::ViewOf(pszValue));
}

// Keys and manipulators mean the same in both directions; >> exists for them so that a reading
// chain can use one operator throughout.
StateContainer& StateContainer::operator>>(const ZKey& sKey) {
    return *this << sKey;
}

StateContainer& StateContainer::operator>>(Manipulator pfnManipulator) {
    return *this << pfnManipulator;
}

StateContainer& StateContainer::operator>>(unsigned int& nValue) {
    nValue = ParseUnsigned<unsigned int>(GetValue());
    return *this;
}

StateContainer& StateContainer::operator>>(unsigned long& lValue) {
    lValue = ParseUnsigned<unsigned long>(GetValue());
    return *this;
}

StateContainer& StateContainer::operator>>(unsigned short& nValue) {
    nValue = ParseUnsigned<unsigned short>(GetValue());
    return *this;
}

StateContainer& StateContainer::operator>>(int& nValue) {
    nValue = Platform::ParseInt(GetValue());
    return *this;
}

StateContainer& StateContainer::operator>>(long& lValue) {
    // Clamps where the unsigned forms wrap: with a 32-bit long, 3000000000 reads as 2147483647.
    // The explicit int64_t is needed because the limits are of type long, which may be another
    // type.
    lValue = static_cast<long>(
        std::clamp<int64_t>(Platform::ParseInt64(GetValue()), LONG_MIN, LONG_MAX));
    return *this;
}

StateContainer& StateContainer::operator>>(double& fValue) {
    fValue = Platform::ParseDouble(GetValue());
    return *this;
}

StateContainer& StateContainer::operator>>(bool& bValue) {
    // A number other than 0 is true, so "1" and "-3" both are; an empty text is false.
    bValue = Platform::ParseInt(GetValue()) != 0;
    return *this;
}

StateContainer& StateContainer::operator>>(std::string& sValue) {
    // A value that is not stored empties the variable, so a default set beforehand does not
    // survive.
    sValue = GetValue();
    return *this;
}

// The manipulators are friends because the level operations are protected. The current key is
// still the level's name after entering, so a value inside needs a key of its own.
StateContainer& NewLevel(StateContainer& sContainer) {
    sContainer.CreateLevel();
    return sContainer;
}

StateContainer& GoToLevel(StateContainer& sContainer) {
    sContainer.MoveToLevel();
    return sContainer;
}

// The current key does not return with the level; it remains the last one streamed.
StateContainer& EndLevel(StateContainer& sContainer) {
    sContainer.GoToParentLevel();
    return sContainer;
}

// Does not enter the level, so no EndLevel belongs to it.
StateContainer& RemoveLevel(StateContainer& sContainer) {
    sContainer._RemoveLevel();
    return sContainer;
}
