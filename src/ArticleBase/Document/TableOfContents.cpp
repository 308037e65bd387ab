#include "ArticleBase/Document/TableOfContents.h"

#include "ArticleBase/Document/CommandStrings.h"
#include "ArticleBase/Markup/HTMLParser.h"
#include "ArticleBase/Markup/HTMLToANSIConverter.h"
#include "ArticleBase/Markup/ListTags.h"
#include "ArticleBase/Markup/PlainText.h"
#include "HostLibs/Media/ZMediaLocation.h"
#include "HostLibs/Settings/ZProf.h"
#include "Platform/Guarded.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int DEFAULT_SPACE_PER_LEVEL = 5;
constexpr int64_t MAX_INDENT = 255;

/// The tags belong to the parser.
std::vector<const TOCItemTag*> ReadOutline(HTMLParser& sParser) {
    std::vector<const TOCItemTag*> apsEntries;
    bool bInOutline = false;
    while (const std::optional<TextOrTag> sItem = sParser.GetNextItem()) {
        if (sItem->IsRawText())
            continue;

        const AvTag& sTag = *sItem->psTag;
        if (sTag.IsEndOf(AvTag::TXROUTLINE))
            break;
        if (sTag.IsStartOf(AvTag::TXROUTLINE)) {
            bInOutline = true;
            apsEntries.clear();
        } else if (bInOutline && sTag.IsStartOf(AvTag::TXRLI)) {
            apsEntries.push_back(&sTag.As<TOCItemTag>());
        }
    }
    return apsEntries;
}

std::string MakeName(const TOCItemTag& sEntry, int nSpacePerLevel) {
    const int64_t nWanted = int64_t{nSpacePerLevel} * std::max(sEntry.GetLevel(), 1);
    const auto nIndent = static_cast<size_t>(std::clamp<int64_t>(nWanted, 0, MAX_INDENT));
    return std::string(nIndent, ' ') + HTMLToANSIConverter().Convert(sEntry.GetName());
}

ZBookmarkList* MakeTableOfContentsList(ZCmdLine& sCommand) {
    const std::unique_ptr<HTMLParser> psParser = OpenStoredArticle(sCommand.GetCommand());
    const std::unique_ptr<ZMediaLocation> psLocation = locateMedia(sCommand);
    if (!psParser || !psLocation)
        return nullptr;

    const int nSpacePerLevel =
        ZProf().GetInt("Article", "OutlineSpacePerLevel", DEFAULT_SPACE_PER_LEVEL);
    auto psList = std::make_unique<ZBookmarkList>();
    for (const TOCItemTag* psEntry : ReadOutline(*psParser)) {
        auto psBookmark = std::make_unique<ZBookmark>(
            MakeName(*psEntry, nSpacePerLevel),
            CommandStrings::OpenArticle(psLocation->sTag, psLocation->lUId, psEntry->GetAnchor()));
        psList->push_back(psBookmark.get());
        static_cast<void>(psBookmark.release());
    }
    return psList->empty() ? nullptr : psList.release();
}

} // namespace

ZBookmarkList* GetTableOfContentsList(ZCmdLine& sCommand) {
    return Platform::Guarded<ZBookmarkList*>(nullptr,
                                             [&] { return MakeTableOfContentsList(sCommand); });
}

void ReleaseTableOfContentsList(ZBookmarkList* psList) {
    delete psList;
}
