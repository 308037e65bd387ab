/*
 * Finds where an article's markup lies, given a command, a database id or a piece of text, and
 * makes the parser that reads it. A command's "file" value is taken as it stands; without one, the
 * media lookup supplies a header with the file, offset, size and title. A source with neither a
 * file name nor text stands for an article that was not found, and CreateParser answers it with
 * null. Only the database road keeps a location, which IsSameMedia needs.
 */
#include "ArticleBase/Document/ArticleSource.h"

#include "ArticleBase/Markup/HTMLParser.h"
#include "ArticleBase/Markup/HTMLToANSIConverter.h"
#include "HostLibs/Files/ZCmdLine.h"
#include "HostLibs/Files/ZFile.h"
#include "HostLibs/Media/ZDBConfig.h"
#include "HostLibs/Media/ZMediaFinder.h"
#include "HostLibs/Media/ZMediaHdr96Rdr.h"
#include "HostLibs/Media/ZMediaLocation.h"
#include "Platform/Text.h"

namespace {

ZMediaHdr96Rdr ReadHeader(const ZMediaLocation& sLocation) {
    return {sLocation.sHeaderFile.c_str(), sLocation.lHeaderOffset};
}

// Searches by id in the database's contents list, or in its title list when no contents list is
// named. An unknown database, an index that does not open and an id that is not in it all give an
// empty title.
std::string FindTitleInIndex(const std::string& sDatabase, int32_t lUId) {
    const ZDBInfo* psDatabase = ZDBConfig::GetDB(sDatabase);
    if (!psDatabase)
        return {};

    std::string sPath = psDatabase->getContentsList();
    if (sPath.empty())
        sPath = psDatabase->getTitleList();
    ZFile::BuildPath(sPath, "NMS");

    ZEnhancedMediaFinder sFinder;
    if (!sFinder.init(sPath) || !sFinder.searchRef(lUId))
        return {};
    return std::string(Platform::ViewOf(sFinder.getTitle()));
}

} // namespace

// These are defined here because the header only declares ZMediaLocation, and unique_ptr needs the
// complete type to delete it.
ArticleSource::ArticleSource() = default;
ArticleSource::ArticleSource(ArticleSource&& _sOther) noexcept = default;
ArticleSource& ArticleSource::operator=(ArticleSource&& sOther) noexcept = default;
ArticleSource::~ArticleSource() = default;

ArticleSource ArticleSource::FromCommand(const ZCmdLine& sCommand) {
    ArticleSource sSource;
    if (!sCommand.GetValue("file", sSource.sFileName))
        return FromDatabase(sCommand);

    sCommand.GetLongValue("offset", sSource.lOffset);
    sCommand.GetLongValue("size", sSource.lSize);
    sSource.lUId = getMediaUID(sCommand);
    return sSource;
}

ArticleSource ArticleSource::FromDatabase(const ZCmdLine& sCommand) {
    ArticleSource sSource;
    sSource.psLocation = locateMedia(sCommand);
    if (!sSource.psLocation)
        return {};
    const ZMediaHdr96Rdr sHeader = ReadHeader(*sSource.psLocation);
    // A blank source goes back on failure, not sSource: its location is already set, and
    // IsSameMedia would then match an article that was never opened.
    if (!sHeader.getMediaStorageLocation(sSource.sFileName, sSource.lOffset))
        return {};

    sSource.lSize = sHeader.getMediaSize();
    sSource.lUId = getMediaUID(sCommand);
    if (const auto psTitle = sHeader.getTitle())
        sSource.sTitle = HTMLToANSIConverter().Convert(psTitle->sText);
    // The index is searched by lUId, so the id has to be set before this step.
    if (sSource.sTitle.empty())
        sSource.sTitle = FindTitleInIndex(sSource.psLocation->sDatabase, sSource.lUId);
    return sSource;
}

ArticleSource ArticleSource::FromUId(const std::string& sDatabase, int32_t lUId,
                                     const ZMediaDescriptor& sMedia) {
    ArticleSource sSource;
    sSource.lUId = lUId;
    if (lUId == 0)
        return sSource;

    // The location found is used once and not kept, so IsSameMedia is false for a source made this
    // way.
    if (const auto psFound = locateMediaByUID(sDatabase, sMedia, lUId))
        ReadHeader(*psFound).getMediaStorageLocation(sSource.sFileName, sSource.lOffset);
    return sSource;
}

ArticleSource ArticleSource::FromText(const char* pacText, int32_t lSize) {
    ArticleSource sSource;
    // For "abc", size 0 takes all three characters and size 2 takes "ab". A null pointer or a
    // negative size leaves the text empty, and so gives no parser.
    if (pacText && lSize == 0)
        sSource.sText = pacText;
    else if (pacText && lSize > 0)
        sSource.sText.assign(pacText, static_cast<size_t>(lSize));
    return sSource;
}

bool ArticleSource::IsSameMedia(const ZCmdLine& sCommand) const {
    if (!psLocation)
        return false;
    const auto psOther = locateMedia(sCommand);
    return psOther && *psOther == *psLocation;
}

std::shared_ptr<HTMLParser> ArticleSource::CreateParser(NamedCharTable& sNamedChars) const {
    // The file goes before the text. A negative offset or size rules the file out, and since a
    // file source has no text, the answer is then null.
    if (!sFileName.empty() && lOffset >= 0 && lSize >= 0)
        return std::make_shared<HTMLParser>(sFileName, lOffset, sNamedChars, lSize);
    if (!sText.empty())
        return std::make_shared<HTMLParser>(sText, sNamedChars);
    return nullptr;
}
