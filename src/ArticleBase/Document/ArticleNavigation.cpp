// How an article is opened, and how the view gets to an anchor or a text offset in it.

#include "ArticleBase/Display/TOCFormat.h"
#include "ArticleBase/Document/ArticleCell.h"
#include "ArticleBase/Document/HTMLArticle.h"
#include "ArticleBase/Links/InjectedLinkList.h"
#include "ArticleBase/Links/LinkGroupInfo.h"
#include "ArticleBase/Markup/HTMLParser.h"
#include "HostLibs/Files/ZCmdLine.h"
#include "HostLibs/Media/ZMediaLocation.h"

#include <cstdlib>

namespace {

// Null stands for both an unknown location's empty set and a set without groups, so users need
// only one check.
const LinkGroupInfo* FindLinkGroups(const ZMediaLocation* psLocation) {
    const LinkGroupInfo& sGroups = LinkGroupInfo::Find(psLocation ? psLocation->sTag : "");
    return sGroups.GetNumberOfGroups() > 0 ? &sGroups : nullptr;
}

} // namespace

void HTMLArticle::Navigate(const ZCmdLine& sCommand) {
    if (IsPrinting())
        return;

    sBookmark = ZBookmark(sCommand.GetCommand());
    // The new place is noted before the media are compared, because both ways on from here read
    // it.
    sPending = PendingPlace::FromCommand(sCommand);
    if (sSource.IsSameMedia(sCommand)) {
        // The same article keeps its layout, and only the view moves.
        GoToPendingPlace();
        InvalidateView();
        return;
    }

    Open(sCommand);
    if (!psScreenViewport)
        return;

    // The last article's BODY may have changed the colours and the wallpaper.
    if (psStyleSheet)
        psScreenViewport->SetStyleSheet(psStyleSheet);
    ResetScrollBars();
    CreateRootCell();
    if (!sPending.sAnchor.empty())
        GoToAnchor(sPending.sAnchor);
    InvalidateView();
    if (!GetTitle().empty())
        NotifyTitle();
}

void HTMLArticle::Open(const ZCmdLine& sCommand) {
    // This comes first because it stores the highlights under GetUId(), which must still mean the
    // old article. It also frees the section cells, whose converters were given the parser that is
    // reset below.
    DiscardLayout();
    sSectionList.Clear();
    sSectionMap = {};
    psOutline.reset();
    psInjectedLinkList.reset();
    psParser.reset();

    sSource = ArticleSource::FromCommand(sCommand);
    if (sSource.GetLocation())
        SetQueryInfo(sCommand.GetValue("queryinfo"));
    psLinkGroups = FindLinkGroups(sSource.GetLocation());
}

void HTMLArticle::SetQueryInfo(const std::string& sQueryInfo) {
    sQuery = ZCmdLine(sQueryInfo).GetValue("query");
}

std::string HTMLArticle::GetTitle() const {
    return psCell && !psCell->GetTitle().empty() ? psCell->GetTitle() : sSource.GetTitle();
}

void HTMLArticle::NotifyTitle() const {
    if (psScreenViewport)
        psScreenViewport->SetTitle(GetTitle());
}

ZBookmark HTMLArticle::GetBookmark() {
    ZCmdLine sCommand(sBookmark.GetCommand());
    // The old anchor goes even when no label is found, or the bookmark would lead to a place the
    // reader has left.
    sCommand.Remove("anchor");
    if (const auto sLabel = psCell ? psCell->GetNearestLabel(sScroll.sPos) : std::nullopt)
        sCommand.AddParam("anchor", sLabel->sName);
    return {GetTitle(), sCommand.GetCommand()};
}

void HTMLArticle::KeepPlace() {
    // Before the first paint the view hasn't reached the pending place yet, so that place must not
    // be overwritten.
    if (!psCell || bFirstPaint)
        return;

    // The top counts as the place when it is nearer than the label. With the label at 200, a view
    // at 30 keeps the top, since 30 is less than 170, while a view at 150 keeps the label. The
    // 64-bit value keeps the subtraction from overflowing.
    const int64_t lY = sScroll.sPos.Y;
    const auto sLabel = psCell->GetNearestLabel(sScroll.sPos);
    if (!sLabel)
        sPending.sAnchor.clear();
    else if (psCell->HoldsSection(0) && lY < std::abs(sLabel->nY - lY))
        sPending.sAnchor = PendingPlace::TOP;
    else
        sPending.sAnchor = sLabel->sName;
}

// An anchor wins over a start offset, and with neither the view goes to the top.
void HTMLArticle::GoToPendingPlace() {
    if (!sPending.sAnchor.empty())
        GoToAnchor(sPending.sAnchor);
    else if (sPending.nStartOffset)
        GoToOffset(*sPending.nStartOffset);
    else
        GoToAnchor(PendingPlace::TOP);
}

void HTMLArticle::GoToAnchor(const std::string& sAnchor) {
    if (!psCell || IsPrinting())
        return;

    if (sAnchor != PendingPlace::TOP) {
        if (const auto lY = psCell->FindLabel(sAnchor))
            SetVerticalPosition(*lY, true);
        else
            GoToUnloadedAnchor(sAnchor);
    } else if (psCell->HoldsSection(0)) {
        SetVerticalPosition(0, true);
    } else {
        // The root cell starts at a later section, so Y 0 isn't the article's top. A restart from
        // section 0 also resets the scroll position.
        RestartRootCell(0);
    }
}

void HTMLArticle::GoToUnloadedAnchor(const std::string& sAnchor) {
    if (!GetParser() || !psParser->SeekToAnchor(sAnchor))
        return;

    // Read straight after the seek, because FindUsableSection may load a section and so move the
    // parser.
    const std::string sNameBefore = psParser->GetAnchorNameBefore(psParser->GetNextItemIndex());
    // An anchor that names a section is at the very top of the new root cell, so no scrolling is
    // needed.
    if (const auto nNamed = FindUsableSection(sAnchor)) {
        RestartRootCell(*nNamed);
        return;
    }

    const std::optional<int32_t> nSection = FindUsableSection(sNameBefore);
    RestartRootCell(nSection.value_or(0));
    LoadViewAt(0);

    // Markup that doesn't flag its section anchors leaves the anchor's section unknown.
    std::optional<int32_t> lY = psCell->FindLabel(sAnchor);
    // With a known section the loop doesn't run. Otherwise sections are added from the start until
    // the label turns up or none is left.
    while (!lY && !nSection && psCell->LoadNextCell())
        lY = psCell->FindLabel(sAnchor);
    if (lY)
        SetVerticalPosition(*lY, false);
}

std::optional<int32_t> HTMLArticle::FindUsableSection(const std::string& sName) {
    const std::optional<int32_t> nSection = sSectionList.Find(sName);
    // A section whose cell can't be made counts as not found, so that no root cell is started on
    // it.
    return nSection && GetSectionCell(*nSection) ? nSection : std::nullopt;
}

void HTMLArticle::GoToOffset(uint32_t nOffset) {
    // Cleared first and put back only if the text isn't found, so that a later call can try again.
    // Offset 0 is never kept.
    sPending.nStartOffset.reset();
    if (const auto lY = psCell ? psCell->FindTextOffset(nOffset) : std::nullopt) {
        SetVerticalPosition(*lY, true);
        InvalidateView();
    } else if (nOffset != 0) {
        sPending.nStartOffset = nOffset;
    }
}
