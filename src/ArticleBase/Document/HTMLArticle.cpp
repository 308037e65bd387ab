#include "ArticleBase/Document/HTMLArticle.h"

#include "ArticleBase/Display/TOCFormat.h"
#include "ArticleBase/Document/ArticleCell.h"
#include "ArticleBase/Document/ArticleStyle.h"
#include "ArticleBase/Layout/IdleLoadLimits.h"
#include "ArticleBase/Links/InjectedLinkList.h"
#include "ArticleBase/Style/StyleSheet.h"
#include "HostLibs/Settings/ZProf.h"
#include "Platform/Guarded.h"

#include <utility>

HTMLArticle::HTMLArticle(ArticleSource _sSource, bool _bCaption)
    : sSettings(ArticleSettings::Read()), sFontSize(ArticleFontSize::ReadFontSizeSetting()),
      psStyleSheet(LoadStyleSheet()), bCaption(_bCaption), sSource(std::move(_sSource)) {
    if (const PageFormat* psFormat = psStyleSheet ? psStyleSheet->GetPageFormat(0) : nullptr)
        sPrintFormat = *psFormat;
    OpenUserHiliteStore();
}

HTMLArticle::HTMLArticle(const ZCmdLine& _sCommand) : HTMLArticle(ArticleSource(), false) {
    Navigate(_sCommand);
}

HTMLArticle::HTMLArticle(const std::string& _sDatabase, int32_t _lUId,
                         const ZMediaDescriptor& _sMedia)
    : HTMLArticle(ArticleSource::FromUId(_sDatabase, _lUId, _sMedia), false) {}

HTMLArticle::HTMLArticle(const char* _pacText, int32_t _lSize, bool _bCaption)
    : HTMLArticle(ArticleSource::FromText(_pacText, _lSize), _bCaption) {}

HTMLArticle::~HTMLArticle() {
    // Storing takes memory. When there is none, the reader's latest highlights are lost, but the
    // layout goes all the same.
    Platform::Guarded([this] { StoreUserHilites(); });
    Platform::Guarded([] { WriteUserHiliteColor(); });
    DropLayout();
}

void HTMLArticle::AttachViewport(std::unique_ptr<Viewport> psNewViewport) {
    DiscardLayout();
    psScreenViewport = std::move(psNewViewport);
    if (psStyleSheet)
        psScreenViewport->SetStyleSheet(psStyleSheet);
    Reformat();
}

void HTMLArticle::Reformat() {
    if (!psScreenViewport || IsPrinting())
        return;

    SetFontSize(sFontSize.GetSize());
    ResetScrollBars();
    SetScrollRange(sScroll.sMax.Y, VERTICAL);
    if (!sPending.sAnchor.empty()) {
        CreateRootCell();
        GoToAnchor(sPending.sAnchor);
    }
    NotifyTitle();
}

void HTMLArticle::SetFontSize(ZArticleFont::FontSizes eSize) {
    if (IsPrinting())
        return;

    // The setting is written first, so that a write that runs out of memory leaves the article, the
    // setting and the view at the old size. A profile that cannot be written is no reason to refuse
    // the size: its answer is not looked at, this process goes on with the new size, and the next
    // one starts from what was stored before.
    const ArticleFontSize sNewSize(eSize);
    sNewSize.WriteFontSizeSetting();
    sFontSize = sNewSize;
    if (psScreenViewport)
        psScreenViewport->SetScale(sFontSize.GetFontMultiplier());
    DiscardLayout();
    InvalidateView();
}

void HTMLArticle::Rebuild() {
    if (IsPrinting())
        return;

    DiscardLayout();
    ZProf::Refresh();
    IdleLoadLimits::ReadAgain();
    InvalidateView();
}

Viewport* HTMLArticle::GetViewport() const {
    return IsPrinting() ? psPrintViewport : psScreenViewport.get();
}

int32_t HTMLArticle::GetBaseStyle() const {
    if (!psStyleSheet || !GetViewport())
        return 0;
    AvStyle* psStyle = psStyleSheet->GetStyleFromName(bCaption ? CAPTION_STYLE : AvStyle::NORMAL);
    return psStyle ? GetViewport()->GetStyleLineHeight(*psStyle) : 0;
}

ItemSize HTMLArticle::GetViewSize() const {
    return GetViewport()->GetExtent();
}

void HTMLArticle::InvalidateView() const {
    if (psScreenViewport)
        psScreenViewport->Invalidate(false);
}
