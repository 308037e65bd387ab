#include "HostLibs/Media/ZMediaLocation.h"

#include "HostLibs/Media/RecordFile.h"
#include "HostLibs/Media/ZDBConfig.h"
#include "Platform/Guarded.h"

namespace {

ZMediaDescriptor GetDescriptor(const ZCmdLine& sFields) {
    const std::string sName = sFields.GetValue("md");
    return sName.empty() ? ZMediaDescriptor::ARTICLE : sName;
}

std::unique_ptr<ZMediaLocation> LocateIn(const ZDBInfo* psDatabase,
                                         const ZMediaDescriptor& sDescriptor, int32_t lUId) {
    if (!psDatabase || lUId == 0)
        return nullptr;
    const auto asRecords = FindRecords(psDatabase->getMediaHeader(), lUId);
    if (!asRecords)
        return nullptr;

    for (const Record& sRecord : *asRecords) {
        if (GetDescriptor(sRecord.sFields) != sDescriptor)
            continue;
        auto psLocation = std::make_unique<ZMediaLocation>();
        psLocation->sTag = psDatabase->getTag();
        psLocation->sDatabase = psDatabase->getName();
        psLocation->sDescriptor = sDescriptor;
        psLocation->lUId = lUId;
        psLocation->sHeaderFile = psDatabase->getMediaHeader();
        psLocation->lHeaderOffset = sRecord.lOffset;
        return psLocation;
    }
    return nullptr;
}

std::unique_ptr<ZMediaLocation> Locate(const ZCmdLine& sCommand) {
    const ZMediaDescriptor sDescriptor = GetDescriptor(sCommand);
    const int32_t lUId = getMediaUID(sCommand);

    if (const std::string sTag = sCommand.GetValue("tag"); !sTag.empty()) {
        const ZDBTag* psTag = ZDBConfig::GetDBTag(sTag);
        return psTag ? LocateIn(psTag->psDatabase, sDescriptor, lUId) : nullptr;
    }
    if (const std::string sName = sCommand.GetValue("db"); !sName.empty())
        return locateMediaByUID(sName, sDescriptor, lUId);

    for (const ZDBInfo* psDatabase : ZDBConfig::GetAllDBs()) {
        if (auto psLocation = LocateIn(psDatabase, sDescriptor, lUId))
            return psLocation;
    }
    return nullptr;
}

} // namespace

ZMediaLocation::ZMediaLocation(const ZMediaLocation&) = default;
ZMediaLocation& ZMediaLocation::operator=(const ZMediaLocation&) = default;
ZMediaLocation::~ZMediaLocation() = default;

bool ZMediaLocation::operator==(const ZMediaLocation& sOther) const {
    return sDatabase == sOther.sDatabase && sDescriptor == sOther.sDescriptor &&
           lUId == sOther.lUId;
}

bool ZMediaLocation::operator!=(const ZMediaLocation& sOther) const {
    return !(*this == sOther);
}

int32_t getMediaUID(const ZCmdLine& sCommand) {
    return Platform::Guarded(0, [&] {
        int32_t lUId = 0;
        int32_t lSequenceNumber = 0;
        sCommand.GetLongValue("uid", lUId);
        sCommand.GetLongValue("seqnum", lSequenceNumber);
        return lUId != 0 ? lUId : sequenceNumberToUID(lSequenceNumber);
    });
}

std::unique_ptr<ZMediaLocation> locateMedia(const ZCmdLine& sCommand) {
    return Platform::Guarded(std::unique_ptr<ZMediaLocation>(), [&] { return Locate(sCommand); });
}

std::unique_ptr<ZMediaLocation>
locateMediaByUID(const std::string& sDatabase, const ZMediaDescriptor& sDescriptor, int32_t lUId) {
    return Platform::Guarded(std::unique_ptr<ZMediaLocation>(), [&] {
        return LocateIn(ZDBConfig::GetDB(sDatabase), sDescriptor, lUId);
    });
}
