// The reader's highlights. They live in the words until the root cell goes, and then in the store.

#include "ArticleBase/Document/ArticleCell.h"
#include "ArticleBase/Document/HTMLArticle.h"
#include "ArticleBase/Document/Hilites/UserHiliteDepot.h"
#include "HostLibs/Settings/ZProf.h"

namespace {

constexpr const char* COLOR_KEY = "UserHiliteColor";

/// NONE until it has been read from the profile.
UserHiliteColors::Colors eUserHiliteColor = UserHiliteColors::NONE;

std::string GetHiliteFilePath() {
    return std::string(ZProf::GetInstallDir()) + "hilites.ini";
}

/// The store drops a run of any value that is no colour, so a highlight made in one would be lost
/// on its way through the file. Such a value is refused, and the colour stays as it was.
void ChooseUserHiliteColor(uint32_t nValue) {
    if (UserHiliteColors::IsColor(nValue))
        eUserHiliteColor = static_cast<UserHiliteColors::Colors>(nValue);
}

UserHiliteDepot& GetDepotOf(int32_t lUId) {
    UserHiliteDepot& sDepot = GetUserHiliteDepot();
    sDepot.SetCurrentArticleId(lUId);
    return sDepot;
}

} // namespace

UserHiliteColors::Colors HTMLArticle::GetUserHiliteColor() {
    if (eUserHiliteColor == UserHiliteColors::NONE) {
        // Read first: a reading that runs out of memory must not leave the first colour chosen, to
        // be written over the reader's own when the article closes.
        const int nStored = ZProf().GetInt("Article", COLOR_KEY, UserHiliteColors::COLOR_1);
        eUserHiliteColor = UserHiliteColors::COLOR_1;
        ChooseUserHiliteColor(static_cast<uint32_t>(nStored));
    }
    return eUserHiliteColor;
}

void HTMLArticle::SetUserHiliteColor(UserHiliteColors::Colors eColor) {
    ChooseUserHiliteColor(eColor);
}

void HTMLArticle::WriteUserHiliteColor() {
    if (GetUserHiliteColor() != UserHiliteColors::NONE)
        ZProf().SetInt("Article", COLOR_KEY, static_cast<int>(eUserHiliteColor));
}

void HTMLArticle::OpenUserHiliteStore() const {
    if (sSettings.bUserHilites)
        GetUserHiliteDepot().OpenFile(GetHiliteFilePath());
}

const HiliteRangeList* HTMLArticle::GetUserHiliteRanges(const std::string& sSection) const {
    return KeepsUserHilites() ? GetDepotOf(GetUId()).GetSectionList(sSection) : nullptr;
}

void HTMLArticle::StoreUserHilites() {
    if (!psCell || !KeepsUserHilites())
        return;
    UserHiliteDepot& sDepot = GetDepotOf(GetUId());
    UserHiliteDepot::Batch sBatch(sDepot);
    psCell->StoreUserHilites(sDepot);
    sBatch.End();
    psCell->OnUserHilitesStored();
}

void HTMLArticle::AddUserHilite(bool bOn) {
    if (!psCell || !sSettings.bUserHilites)
        return;
    psCell->HiliteSelection(bOn, GetUserHiliteColor());
    // Stored at once, before they are shown: a later call that fails drops the layout, and must
    // not take them with it. Should storing fail, the layout goes before they were ever shown.
    StoreUserHilites();
    EndSelection();
    InvalidateView();
}

void HTMLArticle::RemoveUserHilites() {
    if (!KeepsUserHilites() || IsPrinting())
        return;
    KeepPlace();
    DiscardLayout();
    GetDepotOf(GetUId()).RemoveCurrentArticle();
    InvalidateView();
}

void HTMLArticle::ClearAllUserHilites() {
    if (!sSettings.bUserHilites || IsPrinting())
        return;
    DiscardLayout();
    GetUserHiliteDepot().ClearFile(GetHiliteFilePath());
    InvalidateView();
}

bool HTMLArticle::ShowNextUserHilite() {
    return psCell && sSettings.bUserHilites && ShowLineAt(psCell->FindNextUserHilite(sScroll.sPos));
}
