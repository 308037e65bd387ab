/*
 * Supplies the shared steps of the plain-text conversions: viewing a host's text, opening a stored
 * article and collapsing blanks.
 */
#include "ArticleBase/Markup/PlainText.h"

#include "ArticleBase/Markup/HTMLParser.h"
#include "ArticleBase/Style/NamedCharTable.h"
#include "HostLibs/Files/ZCmdLine.h"
#include "HostLibs/Media/ZDBConfig.h"
#include "HostLibs/Media/ZMediaHdr96Rdr.h"
#include "HostLibs/Media/ZMediaLocation.h"
#include "Platform/Text.h"

std::string_view ViewOfMarkup(const char* pacText, size_t nLength) {
    return pacText && nLength > 0 ? std::string_view(pacText, nLength) : Platform::ViewOf(pacText);
}

std::unique_ptr<HTMLParser> OpenStoredArticle(const std::string& sCommand) {
    const ZCmdLine sEntries(sCommand);
    // A uid that parses to 0 is turned away before any media is looked up.
    if (Platform::ParseInt(sEntries.GetValue("uid")) == 0)
        return nullptr;
    const std::unique_ptr<ZMediaLocation> psLocation = locateMedia(sEntries);
    if (!psLocation || !ZDBConfig::GetDB(psLocation->sDatabase))
        return nullptr;

    const ZMediaHdr96Rdr sHeader(psLocation->sHeaderFile.c_str(), psLocation->lHeaderOffset);
    std::string sFile;
    int32_t lOffset = 0;
    // Without a storage location there is nothing to parse, so the caller gets null as for an
    // unknown article.
    if (!sHeader.getMediaStorageLocation(sFile, lOffset))
        return nullptr;
    return std::make_unique<HTMLParser>(sFile, lOffset, NamedCharTable::GetInstance(),
                                        sHeader.getMediaSize());
}

void AppendCollapsingBlanks(std::string& sResult, std::string_view sRun, bool bAfterBlank) {
    for (const char c : sRun) {
        // Only the space character collapses; tabs and line ends pass through. With bAfterBlank
        // unset, "a", two spaces and "b" become "a b"; with it set, a leading space goes too.
        if (c != ' ' || !bAfterBlank)
            sResult += c;
        bAfterBlank = c == ' ';
    }
}
