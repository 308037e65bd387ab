/*
 * Compares links over all five fields, key first, so that sorting and equality agree.
 */
#include "HostLibs/Links/ZLink.h"

#include <tuple>

ZLink::ZLink() = default;
ZLink::ZLink(const ZLink&) = default;
ZLink& ZLink::operator=(const ZLink&) = default;
ZLink::~ZLink() = default;

std::string ZLink::GetCommandString() const {
    return sCommand;
}

bool ZLink::operator<(const ZLink& sOther) const {
    // The tie must cover each field that operator== compares: with one missing, two links that
    // differ only there would each be greater than the other.
    return std::tie(sKey, sMediaDescriptor, sName, eKind, sCommand) <
           std::tie(sOther.sKey, sOther.sMediaDescriptor, sOther.sName, sOther.eKind,
                    sOther.sCommand);
}

bool ZLink::operator==(const ZLink& sOther) const = default;

bool ZLink::operator!=(const ZLink& sOther) const {
    return !(*this == sOther);
}

bool ZLink::operator>(const ZLink& sOther) const {
    return !(*this < sOther) && !(*this == sOther);
}
