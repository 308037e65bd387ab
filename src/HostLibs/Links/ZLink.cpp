#include "HostLibs/Links/ZLink.h"

#include <tuple>

bool ZLink::operator<(const ZLink& sOther) const {
    return std::tie(sKey, sMediaDescriptor, sName, eKind, sCommand) <
           std::tie(sOther.sKey, sOther.sMediaDescriptor, sOther.sName, sOther.eKind,
                    sOther.sCommand);
}

bool ZLink::operator==(const ZLink& sOther) const = default;
