// HTMLConverter's anchors, and the items that it makes for injected links.

#include "ArticleBase/Convert/HTMLConverter.h"

#include "ArticleBase/Convert/TableBuilders.h"
#include "ArticleBase/Links/Reference.h"
#include "ArticleBase/Markup/ATag.h"
#include "HostLibs/Files/ZCmdLine.h"
#include "HostLibs/Media/ZDBConfig.h"

namespace {

/// A reference that begins with a key has no command word, and gets the one that shows its kind of
/// media.
std::string CompleteCommand(const std::string& sReference) {
    const std::optional<CmdLineEntry> sFirst = CmdLineScanner(sReference).Next();
    if (!sFirst || sFirst->sRawValue.empty())
        return sReference;
    const ZCmdLine sKeys(sReference);
    return ZDBConfig::GetEntryName(sKeys.GetValue("md"),
                                   ZDBConfig::GetDBTag(sKeys.GetValue("tag"))) +
           ' ' + sReference;
}

LinkHandle MakeCommandLink(const std::string& sReference,
                           int32_t nLinkType = ATag::DEFAULT_LINK_TYPE) {
    if (sReference.empty())
        return {};
    return LinkHandle(ArtNew<Reference>(CompleteCommand(sReference), nLinkType));
}

/// An article has no address of its own to complete a relative one from, so that goes to the host
/// as it was written.
LinkHandle MakeLink(const ATag& sTag) {
    if (!sTag.GetHref().empty())
        return LinkHandle(ArtNew<HReference>(sTag.GetHref(), sTag.GetLinkType()));
    return MakeCommandLink(sTag.GetRef(), sTag.GetLinkType());
}

} // namespace

ArtPtr<FormatItem> HTMLConverter::ConvertAnchor(const ATag& sTag) {
    BeginLink(MakeLink(sTag));
    if (sTag.GetName().empty())
        return nullptr;
    return ArtNew<PositionLabelFormat>(sTag.GetName(), sTag.IsBindNL());
}

void HTMLConverter::BeginLink(LinkHandle sNewLink) {
    sLink = std::move(sNewLink);
    if (sLink && bUnderlineHotText)
        sLook.SetModifier(ModifierSet::UNDERLINE, true);
    else
        sLook.RefreshFont();
}

void HTMLConverter::EndLink() {
    sLink = {};
    if (bUnderlineHotText)
        sLook.SetModifier(ModifierSet::UNDERLINE, false);
    else
        sLook.RefreshFont();
}

ArtPtr<DisplayableItem> HTMLConverter::MakeLinkItem(const std::string& sCommand,
                                                    const std::string& sText) {
    HTMLConverter sSource(sArticle, sText, static_cast<uint32_t>(sText.size()));
    sSource.BeginLink(MakeCommandLink(sCommand));
    return BuildLinkTable(sSource, nTableWidth, sLook.GetLeading(), psViewport);
}

ArtPtr<Image> HTMLConverter::MakeThumbnailImage(const std::string& sCommand,
                                                const std::string& sThumb) {
    HTMLConverter sSource(sArticle, '<' + sThumb + '>');
    sSource.BeginLink(MakeCommandLink(sCommand));
    while (ConvertedItem sNext = sSource.GetNext()) {
        if (sNext.psItem && sNext.psItem->GetType() == ItemType::IMAGE)
            return StaticCast<Image>(std::move(sNext.psItem));
    }
    return nullptr;
}
